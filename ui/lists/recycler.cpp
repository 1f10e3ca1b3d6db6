#include "ui/lists/recycler.h"

#include "platform/physics/collider_2d.h"
#include "ui/core/screen_fitters.h"
#include "ui/views/blocker.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

/// Null when the object has no recyclable component.
const std::type_info* RecyclableTypeOf(const SceneObject& object) {
    const IRecyclable* recyclable = object.GetComponent<IRecyclable>().Get();
    return recyclable ? &typeid(*recyclable) : nullptr;
}

std::type_index TypeOf(const Element& element) { return typeid(element); }

}  // namespace

void Recycler::Recyclable::Describe(Fields<Recyclable>& fields) {
    fields.Optional("Count", &Recyclable::Count);
    fields.Optional("Template", &Recyclable::Template);
}

void Recycler::Describe(Fields<Recycler>& fields) { fields.Optional("_recyclelables", &Recycler::_recyclelables); }

Recycler& Recycler::Instance() {
    return Resources::Settings<Recycler>("UI/Recycler", Log::Level::Error, "Created new Recycler");
}

void Recycler::Init() {
    Table& table = Instance().Templates();
    const Ref<SceneObject> blocker = SceneObject::Create("Blocker", &Instance().Root());
    blocker->AddComponent<BoxCollider2D>();
    blocker->AddComponent<Blocker>();
    blocker->SetActive(false);  // before the scaler, which has no camera to look at here
    blocker->AddComponent<BoxColliderScaler>();
    table.TryAdd(typeid(Blocker), blocker);
}

Recycler::Table& Recycler::Templates() {
    if (_table) return *_table;
    _table.emplace();
    for (const Recyclable& entry : _recyclelables) {
        if (!entry.Template) continue;
        const std::type_info* type = RecyclableTypeOf(entry.Template->Root());
        if (!type) {
            Log::Error("Missing IRecyclable component on {}", entry.Template->Name());
        } else if (!_table->TryAdd(*type, &entry.Template->Root())) {
            Log::Error("[Recycler] Two templates have a {}", TypeName(*type));
        }
    }
    return *_table;
}

Transform& Recycler::Root() {
    if (!_root) {
        const Ref<SceneObject> root = SceneObject::Create("Recycler");
        root->KeepAcrossScenes();
        _root = &root->GetTransform();
        _root->SetPosition(ParkingSpot);
    }
    return *_root;
}

Ref<Element> Recycler::Take(const std::type_info& type) {
    Ref<Element> element = TakeParked(type);
    if (!element) {
        const Ref<const SceneObject>* source = Templates().Find(std::type_index(type));
        if (!source) {
            Log::Error("[Recycler] Hasn't template with type of {}", QualifiedTypeName(type));
            return {};
        }
        element = Create(**source, false);
    }
    if (const auto receivable = element.As<IReceivable>()) receivable->OnReceived();
    return element;
}

Ref<Element> Recycler::TakeParked(const std::type_info& type) {
    const Ref<Element> element = _queues[type].Take();
    if (!element) return {};

    element->SetParent({});
    element->SetScale(Vector3(1.0f));
    element->GetObject().SetActive(true);
    return element;
}

Ref<Element> Recycler::Create(const SceneObject& source, bool parked) {
    const Ref<SceneObject> copy = Instantiate(source);
    const Ref<Element> element = copy->GetComponent<IRecyclable>().As<Element>();
    if (!element) {
        Log::Error("[Recycler] Object is not Element: {}", copy->Name());
        Destroy(copy);
        return {};
    }
    copy->SetName(source.Name() + " [Recyclable]");
    if (parked) element->SetPosition2D(ParkingPosition);
    if (const auto creatable = element.As<ICreatable>()) creatable->OnCreate();
    element->SetParent(&Root());
    if (parked) {
        copy->SetActive(false);
        _queues[TypeOf(*element)].Park(*element);
    }
    return element;
}

void Recycler::Release(Ref<Element> element) {
    if (!element) return;
    Recycler& recycler = Instance();
    if (recycler._queues[TypeOf(*element)].Contains(*element)) return;

    element->SetParent(&recycler.Root());
    element->SetLocalPosition({});
    if (const auto releasable = element.As<IReleasable>()) releasable->OnReleased();
    recycler._queues[TypeOf(*element)].Park(*element);
    element->GetObject().SetActive(false);
}

Routine Recycler::PrePool(Action complete) {
    Recycler& recycler = Instance();
    if (recycler._state != State::None) {
        Log::Warning("[Recycler] Not necessary many call, current state is {}", EnumName(recycler._state));
        co_return;
    }

    recycler._state = State::Initialization;
    for (const Recyclable& entry : std::vector(recycler._recyclelables)) {
        for (int made = 0; entry.Template && made < entry.Count; ++made) {
            if (recycler.Create(entry.Template->Root(), true)) co_await NextFrame();
        }
    }
    recycler._state = State::Initialized;
    if (complete) complete();
}

void Recycler::Add(Asset<Template> source, const std::type_info& type) {
    const auto hasType = [&](const Recyclable& entry) {
        const std::type_info* known = entry.Template ? RecyclableTypeOf(entry.Template->Root()) : nullptr;
        return known && *known == type;
    };
    if (std::ranges::none_of(Recyclables(), hasType)) Instance()._recyclelables.push_back({1, std::move(source)});
}

void Recycler::Trim() {
    std::erase_if(Instance()._recyclelables, [](const Recyclable& entry) { return !entry.Template; });
}

}  // namespace Quorvane::UI
