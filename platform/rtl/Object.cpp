#include "platform/rtl/Object.h"

#include <atomic>

#include "platform/rtl/ClassInfo.h"
#include "platform/rtl/Memory.h"
#include "platform/rtl/Scope.h"

namespace kv {
namespace {

std::atomic<int> liveObjects;

}  // namespace

const TClassInfo TObject::Info{"TObject", "Object", nullptr};

TObject::TObject() {
    ++liveObjects;
}

TObject::~TObject() {
    --liveObjects;
}

String TObject::ClassName() const {
    return ClassType().Name;
}

void TObject::Free() {
    const std::unique_ptr<TObject> self{this};
    BeforeDestruction();
}

void* TObject::operator new(std::size_t size) {
    return GetMem(size);
}

void TObject::operator delete(void* block) noexcept {
    FreeMem(block);
}

int TObject::LiveCount() {
    return liveObjects;
}

void ObjectDeleter::operator()(TObject* object) const noexcept {
    IgnoreErrors([object] { object->Free(); });
}

}  // namespace kv
