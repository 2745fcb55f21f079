#include "platform/rtl/Component.h"

#include <algorithm>

#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Format.h"

namespace kv {

const TClassInfo TComponent::Info = Describe<TComponent, TObject>("TComponent", "Component");

std::vector<TComponent*> TComponent::Components() const {
    std::vector<TComponent*> components;
    for (const auto& component : components_) components.push_back(component.get());
    return components;
}

void TComponent::SetDesigning(bool value) {
    SetStateDeep(csDesigning, value);
}

void TComponent::Load(const std::function<void()>& layout) {
    state_ += {csLoading, csReading};
    layout();
    SetStateDeep(csReading, false);
    FinishLoading();
}

void TComponent::FreeNotification(TComponent& listener) {
    std::erase_if(listeners_, [&listener](const auto& known) { return !*known || *known == &listener; });
    listeners_.push_back(listener.self_);
}

void TComponent::BeforeDestruction() {
    for (const auto& listener : std::exchange(listeners_, {}))
        if (*listener) (*listener)->Notification(*this);
    *self_ = nullptr;
    while (!components_.empty()) ObjectDeleter{}(components_.back().get());
    TObject::BeforeDestruction();
}

void TComponent::Free() {
    if (std::exchange(freeing_, true)) return;
    SetStateDeep(csDestroying, true);
    if (owner_) {
        auto& siblings = owner_->components_;
        const auto entry = std::ranges::find(siblings, this, &Owned<TComponent>::get);
        static_cast<void>(entry->release());
        siblings.erase(entry);
    }
    const Finally forget{[self = self_] { *self = nullptr; }};
    TObject::Free();
}

HRESULT TComponent::QueryInterface(const GUID& iid, void** result) {
    return QueryRootInterface(*this, iid, result);
}

void TComponent::Adopt(Owned<TComponent> component) {
    TComponent& adopted = *components_.emplace_back(std::move(component));
    adopted.owner_ = this;
    try {
        adopted.CompleteConstruction();
    } catch (...) {
        ObjectDeleter{}(&adopted);
        throw;
    }
    // Only now, so that a component's own parts are never taken for parts of the layout.
    if (state_.Has(csReading)) adopted.state_ += {csLoading, csReading};
    if (IsDesigning()) adopted.SetDesigning(true);
}

void TComponent::SetStateDeep(TComponentFlag flag, bool value) {
    state_.Put(flag, value);
    for (const auto& component : components_) component->SetStateDeep(flag, value);
}

void TComponent::FinishLoading() {
    // One component's `Loaded` may free another.
    const auto owned = Components();
    for (const auto& component : std::vector<Weak<TComponent>>(owned.begin(), owned.end()))
        if (component && component->IsLoading()) component->FinishLoading();
    Loaded();
}

TObject* CreateComponent(const TClassInfo* type, TComponent* owner) {
    if (!type->Allocate || !type->InheritsFrom(TComponent::Info))
        throw EInvalidOperation{Format("%s cannot be created as a component", type->Name)};
    if (!owner) return CreateObject(type);
    auto* component = static_cast<TComponent*>(type->Allocate());
    owner->Adopt(Owned<TComponent>{component});
    return component;
}

}  // namespace kv
