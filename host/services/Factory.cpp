#include "host/services/Factory.h"

namespace kv::host {

void TObjectFactory::RegisterClass(TClass type, TObjectConstructor create) {
    constructors_[type->Name] = [=] { return create(type); };
}

/// The constructor's type already says all that the two arrays could.
void TObjectFactory::RegisterClassWithParams(TClass type, TComponentConstructor create, const TClass*, int,
                                             const std::uint8_t*, int) {
    constructors_[type->Name] = [=] { return create(type, nullptr); };
}

Owned<TObject> TObjectFactory::CreateObject(const String& className) const {
    if (!IsRegistered(className)) throw EInvalidOperation{"模块没有注册类 " + className + "。"};
    return Owned<TObject>{constructors_.at(className)()};
}

Ref<IQNUIView> TObjectFactory::CreateView(const String& className) const {
    Owned<TObject> object = CreateObject(className);
    Ref<IQNUIView> view = Supports<IQNUIView>(dynamic_cast<TComponent*>(object.get()));
    if (!view) throw EInvalidCast{className + " 不是视图。"};
    object.release();
    return view;
}

}  // namespace kv::host
