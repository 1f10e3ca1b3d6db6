#pragma once

#include "ui/lists/recycler.h"

namespace Quorvane::UI {

class ListView;

/// An item of a list view.
class ListElement : public Element, public virtual IRecyclable {
public:
    static void Describe(Platform::Fields<ListElement>& fields) {
        fields.Optional("_size", &ListElement::_size);
        fields.Optional("_useAutoSize", &ListElement::_useAutoSize);
    }

    /// That of what it draws, until a size is set.
    Platform::Vector2 Size() const override { return _useAutoSize ? Element::Size() : _size * Platform::XY(Scale()); }

    void SetSize(const Platform::Vector2& size) override {
        _useAutoSize = false;
        _size = size;
    }

    /// The list that holds it.
    Platform::Ref<UI::ListView> ListView;

private:
    Platform::Vector2 _size;
    bool _useAutoSize = true;
};

/// An item that shows a piece of data.
template <class T>
class ListElementOf : public ListElement {
public:
    const T& Data() const { return _data; }

    void SetData(T data, bool asFloating = false) {
        _data = std::move(data);
        OnSetData(_data, asFloating);
    }

protected:
    virtual void OnSetData(const T& data, bool asFloating) = 0;

private:
    T _data{};
};

}  // namespace Quorvane::UI
