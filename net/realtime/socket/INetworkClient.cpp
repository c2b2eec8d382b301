/*
 * Keeps one connection's receive time, session data, object bag, transport link and waiting
 * packets behind a single mutex. Getters return copies taken under the lock. The queue is absent
 * until ProvideWaitPacketBuffer creates it; from then on AddWaitPacket appends to it and
 * TakeWaitPackets empties it.
 */
#include "net/realtime/socket/INetworkClient.h"

#include <stdexcept>

namespace Network::Socket {

std::optional<engine::DateTime> INetworkClient::LastReceiveMessage() const {
  std::lock_guard lock(mutex_);
  return lastReceiveMessage_;
}

void INetworkClient::LastReceiveMessage(std::optional<engine::DateTime> value) {
  std::lock_guard lock(mutex_);
  lastReceiveMessage_ = value;
}

std::optional<std::string> INetworkClient::Session() const {
  std::lock_guard lock(mutex_);
  return session_;
}

std::optional<std::vector<std::string>> INetworkClient::RecoverySessionKeyArray() const {
  std::lock_guard lock(mutex_);
  return recoveryKeys_;
}

void INetworkClient::SetRecoveryData(std::optional<std::string> session,
                                     std::optional<std::vector<std::string>> recoveryKeys) {
  std::lock_guard lock(mutex_);
  session_ = std::move(session);
  recoveryKeys_ = std::move(recoveryKeys);
}

std::shared_ptr<ClientObjectBag> INetworkClient::ObjectBag() const {
  std::lock_guard lock(mutex_);
  return objectBag_;
}

void INetworkClient::ObjectBag(std::shared_ptr<ClientObjectBag> value) {
  std::lock_guard lock(mutex_);
  objectBag_ = std::move(value);
}

std::shared_ptr<IClient> INetworkClient::Network() const {
  std::lock_guard lock(mutex_);
  // Null when no transport was set or it has been destroyed.
  return network_.lock();
}

void INetworkClient::Network(std::weak_ptr<IClient> value) {
  std::lock_guard lock(mutex_);
  network_ = std::move(value);
}

void INetworkClient::AddWaitPacket(std::span<const std::uint8_t> packet_data, std::int32_t offset,
                                   std::int32_t lenght) {
  // The signs are tested first because a negative value cast to std::size_t would turn huge. With
  // 10 bytes, offset 4 and lenght 6 pass while lenght 7 throws, queue or not.
  if (offset < 0 || lenght < 0 ||
      static_cast<std::size_t>(offset) + static_cast<std::size_t>(lenght) > packet_data.size()) {
    throw std::out_of_range("AddWaitPacket: the range lies outside the packet");
  }
  std::lock_guard lock(mutex_);
  if (!waitPacketBuffer_) return;
  const auto first = packet_data.begin() + offset;
  waitPacketBuffer_->emplace_back(first, first + lenght);
}

void INetworkClient::Dispose() {
  if (auto bag = ObjectBag()) bag->Dispose();
  // Network() has released the mutex by now, so Disconnect may call back into this object without
  // deadlock.
  if (auto network = Network()) network->Disconnect();
}

void INetworkClient::ProvideWaitPacketBuffer() {
  std::lock_guard lock(mutex_);
  // A repeated call keeps the packets already queued.
  if (!waitPacketBuffer_) waitPacketBuffer_.emplace();
}

bool INetworkClient::HasWaitPacketBuffer() const {
  std::lock_guard lock(mutex_);
  return waitPacketBuffer_.has_value();
}

std::vector<std::vector<std::uint8_t>> INetworkClient::TakeWaitPackets() {
  std::lock_guard lock(mutex_);
  std::vector<std::vector<std::uint8_t>> packets;
  if (!waitPacketBuffer_) return packets;
  packets.assign(std::make_move_iterator(waitPacketBuffer_->begin()), std::make_move_iterator(waitPacketBuffer_->end()));
  // The moved-from vectors are still in the deque; clearing it leaves the queue present for
  // further packets.
  waitPacketBuffer_->clear();
  return packets;
}

}  // namespace Network::Socket
