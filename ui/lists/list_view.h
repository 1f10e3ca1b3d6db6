#pragma once

#include "ui/core/controls.h"
#include "ui/lists/list_element.h"
#include "ui/lists/observable_list.h"

namespace Quorvane::UI {

/// Recycled elements inside the box of its 2D collider. They follow the finger, glide on after a flick, and are pulled
/// back from past either end. One of them may float: it stays in view while its slot scrolls away.
class ListView : public Element, public IHoldable, public IChildControlDetectable, public ICancelable {
public:
    enum class AnchorPosition { StartListArea, Center, EndListArea };

    static void Describe(Platform::Fields<ListView>& fields);

    int Count() const { return Items.Count(); }

    virtual void Add(Platform::Ref<ListElement> element) = 0;
    virtual void AddFloating(Platform::Ref<ListElement> element);

    /// For an index outside 0 to `Count`, gives the element back to the recycler and throws.
    virtual void Insert(int index, Platform::Ref<ListElement> element) = 0;
    virtual void InsertFloating(int index, Platform::Ref<ListElement> element);

    /// These take an element of type `T` from the recycler. It floats only if no other does.
    template <class T>
    Platform::Ref<T> Add(bool isFloating = false) {
        return Enter<T>({}, isFloating);
    }

    template <class T, class TData>
    Platform::Ref<T> Add(TData data, bool isFloating = false) {
        return Enter<T>({}, isFloating, std::move(data));
    }

    template <class T>
    Platform::Ref<T> Insert(int index, bool isFloating = false) {
        return Enter<T>(index, isFloating);
    }

    template <class T, class TData>
    Platform::Ref<T> Insert(int index, TData data, bool isFloating = false) {
        return Enter<T>(index, isFloating, std::move(data));
    }

    /// These do nothing for an index outside the list.
    virtual void Show(int index, AnchorPosition anchorPosition) = 0;
    virtual void Remove(int index) = 0;

    virtual void Clear();

    virtual float ContentLength() const = 0;
    virtual bool LimitReached() const = 0;

    /// 0 at the start of the list, 1 at its end.
    virtual float ContainerNormalizedPosition() const = 0;
    void SetContainerNormalizedPosition(float value);

    void StopScrolling();

    /// The box; its edges are relative to its centre.
    Platform::Bounds Bounds() const override;
    float MaxY() const override { return Height() / 2.0f; }
    float MinY() const override { return -MaxY(); }
    float MaxX() const override { return Width() / 2.0f; }
    float MinX() const override { return -MaxX(); }

    void OnDown(const InputPoint& point) override;
    void OnHold(const InputPoint& point) override;
    void OnRelease(const InputPoint& point) override;
    void OnCancel() override { StopScrolling(); }

    Core::ObservableList<Platform::Ref<ListElement>> Items;

protected:
    void OnStart() override { ResetContainer(); }
    void OnLateUpdate() override;

    virtual float FloatingElementOffsetByZ() const { return MinZ - 0.1f; }
    virtual Platform::Ref<ListElement> LastElement() const { return Count() > 0 ? Items[Count() - 1] : nullptr; }

    virtual void MoveContainerTo(float normalizedPosition) = 0;

    /// The part of a drag step that moves the content.
    virtual Platform::Vector3 DeltaTouchPositionHandle(const Platform::Vector3& delta) const = 0;

    /// The nearest position of the container that lies within the ends.
    virtual Platform::Vector3 PositionHandle(const Platform::Vector3& position) const = 0;
    virtual void UpdateFloatingElementPosition() = 0;

    float Space = 0.0f;  // between neighbours
    Platform::Ref<Platform::Transform> Container;

    Platform::Ref<ListElement> FloatingElement;
    Platform::Vector3 FloatingElementPositionOffset;  // from the element's slot to the container
    float MinZ = 2147483648.0f;                       // the nearest that any element has reached, from the container
    Platform::Vector3 DeltaTouchPosition;             // the last drag step, which gives the glide its direction

private:
    template <class T, class... TData>
    Platform::Ref<T> Enter(std::optional<int> index, bool isFloating, TData... data) {
        const Platform::Ref<T> element = Recycler::Get<T>();
        if (!element) return {};
        const bool asFloating = isFloating && !FloatingElement;
        element->ListView = this;
        (element->SetData(std::move(data), asFloating), ...);
        if (index) {
            asFloating ? InsertFloating(*index, element) : Insert(*index, element);
        } else {
            asFloating ? AddFloating(element) : Add(element);
        }
        return element;
    }

    void MakeFloating(Platform::Ref<ListElement> element);
    void ResetContainer();
    void SetVelocity(float velocity);

    float _velocityMax = 150.0f;  // world units a second
    float _timeLerp = 2.0f;       // the share of its speed that a glide loses each second

    bool IsPressed = false;
    Platform::Vector2 TouchPosition;
    Platform::Vector2 EndTouchPosition;    // one frame back
    Platform::Vector2 StartTouchPosition;  // two frames back
    float _velocity = 0.0f;
};

}  // namespace Quorvane::UI
