#pragma once

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "net/realtime/component/BaseNetwork.h"

namespace Network::Socket {

// The readable name of a type, for log lines.
inline std::string NetworkTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

// The self-registering form of the component: TType is the concrete
// component type itself. The first component of the type to be created (or
// found by Instance) is registered; destroying any component of the type
// clears the registration. With no component of the type the static
// operations return false or do nothing.
template <class TClient, class TType>
class SingletonBaseNetwork : public BaseNetwork<TClient> {
 public:
  // Keep the component's object alive across scene loads.
  bool dontDestroyOnLoad = false;

  static TType* Instance() {
    if (TType* registered = instance_.Get()) return registered;
    if (TType* found = engine::GameObject::FindObjectOfType<TType>(true)) {
      instance_ = found;
      return found;
    }
    engine::Log::Info("Singleton<" + NetworkTypeName(typeid(TType)) + "> instance has been not found.");
    return nullptr;
  }

  static bool Connect() {
    TType* instance = Instance();
    return instance && instance->BaseNetwork<TClient>::Connect();
  }
  static AsyncFlag ConnectAsync(std::string ip, std::int32_t port) {
    TType* instance = Instance();
    return instance ? instance->BaseNetwork<TClient>::ConnectAsync(std::move(ip), port) : AsyncFlag::FromValue(false);
  }
  static AsyncFlag ConnectAsync() {
    TType* instance = Instance();
    return instance ? instance->BaseNetwork<TClient>::ConnectAsync() : AsyncFlag::FromValue(false);
  }
  static bool GetConnectionState() {
    TType* instance = Instance();
    return instance && instance->BaseNetwork<TClient>::GetConnectionState();
  }
  static void Disconnect(bool disconnectEventCall) {
    if (TType* instance = Instance()) instance->BaseNetwork<TClient>::Disconnect(disconnectEventCall);
  }

 protected:
  void Awake() override {
    if (typeid(*this) != typeid(TType)) {
      engine::Log::Error("Object destroy by uncompared types " + NetworkTypeName(typeid(*this)) +
                         " != " + NetworkTypeName(typeid(TType)));
      // A component about to go neither registers nor starts a client.
      engine::Destroy(&this->gameObject());
      return;
    }
    auto* self = static_cast<TType*>(this);
    if (TType* registered = instance_.Get(); registered == nullptr) {
      instance_ = self;
    } else if (registered != self) {
      engine::Log::Error("Scene contains two instances of (" + NetworkTypeName(typeid(*registered)) + ")");
    }
    if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&this->gameObject());
    BaseNetwork<TClient>::Awake();
  }

  void OnDestroy() override {
    if (typeid(*this) == typeid(TType)) instance_ = engine::Handle<TType>();
  }

 private:
  static inline engine::Handle<TType> instance_;
};

}  // namespace Network::Socket
