#pragma once

#include "ui/lists/list_view.h"

namespace Quorvane::UI {

/// A list along one axis. Inside, places are measured along the list: they grow from its start towards its end.
class LinearListView : public ListView {
public:
    using ListView::Add;
    using ListView::Insert;

    void Add(Platform::Ref<ListElement> element) override;
    void Insert(int index, Platform::Ref<ListElement> element) override;
    void Show(int index, AnchorPosition anchorPosition) override;
    void Remove(int index) override;

    float ContentLength() const override { return ContentEnd() - ContentStart(); }
    bool LimitReached() const override { return StartLimitReached() || EndLimitReached(); }
    float ContainerNormalizedPosition() const override;

    /// The range of the container's local coordinate.
    float ContainerMinPosition() const { return std::min(_sign * ScrollAtStart(), _sign * ScrollAtEnd()); }
    float ContainerMaxPosition() const { return std::max(_sign * ScrollAtStart(), _sign * ScrollAtEnd()); }

protected:
    /// `axis` is 0 for x and 1 for y; `sign` is that of the direction in which the list runs.
    LinearListView(int axis, float sign) : _axis(axis), _sign(sign) {}

    void MoveContainerTo(float normalizedPosition) override;
    Platform::Vector3 DeltaTouchPositionHandle(const Platform::Vector3& delta) const override;
    Platform::Vector3 PositionHandle(const Platform::Vector3& position) const override;
    void UpdateFloatingElementPosition() override;

    virtual bool StartLimitReached() const { return ContentStart() + Scroll() >= AreaStart(); }
    bool EndLimitReached() const { return ContentEnd() + Scroll() <= AreaEnd(); }

    float ClampIndent(float indent) const { return std::clamp(indent, 0.0f, HalfLength()); }

    /// The box less its indents.
    float AreaStart() const { return ClampIndent(_startIndent) - HalfLength(); }
    float AreaEnd() const { return HalfLength() - ClampIndent(_endIndent); }

    /// The outer edges of the first and the last element in the container; 0 for an empty list.
    float ContentStart() const;
    float ContentEnd() const;

    /// The container's place.
    float Scroll() const { return Along(Container->LocalPosition()); }

    float _startIndent = 0.0f;
    float _endIndent = 0.0f;

private:
    float Along(const Platform::Vector3& vector) const { return _sign * vector[_axis]; }
    Platform::Vector3 ToVector(float distance) const;
    float HalfLength() const { return Size()[_axis] / 2.0f; }
    float LengthOf(const ListElement& element) const { return element.Size()[_axis]; }

    /// Where the element's centre belongs, also while it floats elsewhere.
    float SlotOf(const ListElement& element) const;

    /// Where the element now ends.
    float EndOf(const ListElement& element) const { return Along(element.LocalPosition()) + LengthOf(element) / 2.0f; }

    float ScrollAtStart() const { return std::min(HalfLength(), AreaStart() - ContentStart()); }
    float ScrollAtEnd() const { return std::min(ScrollAtStart(), AreaEnd() - ContentEnd()); }
    Platform::Vector3 ContainerAt(float scroll) const;

    void Adopt(ListElement& element);
    void NoteDepth(const ListElement& element);
    void Shift(int firstIndex, float distance);

    int _axis;
    float _sign;
};

/// From the top down.
class VerticalListView : public LinearListView {
public:
    static void Describe(Platform::Fields<VerticalListView>& fields);

    VerticalListView() : LinearListView(1, -1.0f) {}

    float TopIndent() const { return ClampIndent(_startIndent); }
    float BottomIndent() const { return ClampIndent(_endIndent); }
    void SetTopIndent(float indent) { _startIndent = indent; }
    void SetBottomIndent(float indent) { _endIndent = indent; }

    float TopItemMaxY() const { return -ContentStart(); }
    float LastItemMinY() const { return -ContentEnd(); }
    bool TopLimitReached() const { return StartLimitReached(); }
    bool BottomLimitReached() const { return EndLimitReached(); }
};

/// From left to right.
class HorizontalListView : public LinearListView {
public:
    static void Describe(Platform::Fields<HorizontalListView>& fields);

    HorizontalListView() : LinearListView(0, 1.0f) {}

    float LeftIndent() const { return ClampIndent(_startIndent); }
    float RightIndent() const { return ClampIndent(_endIndent); }
    void SetLeftIndent(float indent) { _startIndent = ClampIndent(indent); }
    void SetRightIndent(float indent) { _endIndent = ClampIndent(indent); }

    float LeftItemMinX() const { return ContentStart(); }
    float RightItemMax() const { return ContentEnd(); }
    bool LeftLimitReached() const { return StartLimitReached(); }
    bool RightLimitReached() const { return EndLimitReached(); }

private:
    bool StartLimitReached() const override { return ContentStart() - Scroll() <= AreaStart(); }
};

}  // namespace Quorvane::UI
