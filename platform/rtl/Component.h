#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Scope.h"
#include "platform/rtl/Set.h"

namespace kv {

/// `csLoading` lasts from a component's creation in a layout until its `Loaded`; `csReading` ends just
/// before that, when the layout has set all properties.
enum TComponentFlag { csLoading, csReading, csDestroying, csDesigning, csUpdating };
using TComponentState = Set<TComponentFlag>;

/// An object that can own others of its kind and tell them when it goes. Interface references do not
/// keep it alive.
class TComponent : public TObject, public IInterface {
public:
    KV_DESCRIBED

    /// Makes a component that this one owns. It is freed with its owner, or earlier by `Free`.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(Owned<TComponent>{component});
        return component;
    }

    TComponent* Owner() const { return owner_; }
    /// The owned components, oldest first.
    std::vector<TComponent*> Components() const;

    const String& GetName() const { return name_; }
    virtual void SetName(const String& value) { name_ = value; }

    TComponentState ComponentState() const { return state_; }
    bool IsLoading() const { return state_.Has(csLoading); }
    bool IsDestroying() const { return state_.Has(csDestroying); }
    bool IsDesigning() const { return state_.Has(csDesigning); }
    /// Applies to the owned components too.
    void SetDesigning(bool value);

    /// Runs `layout` with this component, and all that it creates, in the loading state; then calls
    /// `Loaded` on each of them, this one last.
    void Load(const std::function<void()>& layout);

    /// Has `listener`'s `Notification` called when this component is destroyed.
    void FreeNotification(TComponent& listener);

    void BeforeDestruction() override;
    void Free() override;

    HRESULT WINAPI QueryInterface(const GUID& iid, void** result) override;
    ULONG WINAPI _AddRef() override { return 1; }
    ULONG WINAPI _Release() override { return 1; }

    std::intptr_t Tag = 0;

protected:
    /// The layout is complete. An override calls its base first.
    virtual void Loaded() { state_.Exclude(csLoading); }
    /// A component that this one listens to is being destroyed.
    virtual void Notification(TComponent& /*removed*/) {}

private:
    template <class T>
    friend class Weak;
    friend TObject* CreateComponent(const TClassInfo* type, TComponent* owner);

    void Adopt(Owned<TComponent> component);
    void SetStateDeep(TComponentFlag flag, bool value);
    void FinishLoading();

    TComponent* owner_ = nullptr;
    std::vector<Owned<TComponent>> components_;
    String name_;
    TComponentState state_;
    bool freeing_ = false;
    std::shared_ptr<TComponent*> self_ = std::make_shared<TComponent*>(this);
    std::vector<std::shared_ptr<TComponent*>> listeners_;
};

/// Makes a component of exactly this class. Without an owner, the caller owns it.
TObject* CreateComponent(const TClassInfo* type, TComponent* owner);

/// Observes a component and turns null when it is destroyed. Take one of `this` before anything that runs
/// foreign code, such as a message loop, to learn whether the object survived.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_{target} {
        if (target) self_ = static_cast<const TComponent*>(target)->self_;
    }

    T* Get() const { return self_ && *self_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<TComponent*> self_;
};

}  // namespace kv
