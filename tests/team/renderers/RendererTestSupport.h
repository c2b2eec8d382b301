#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "data/records/PlayerDto.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"

namespace team_test {

// A copy of the named template under `parent`, laid out.
template <class T>
T* MakeView(std::string_view name, engine::GameObject* parent) {
  T* view = engine::Resources::Instantiate<T>(name, parent).Get();
  EXPECT_NE(view, nullptr);
  engine::Canvas::ForceUpdateCanvases();
  return view;
}

// A left attacker with a full face: oval 1, lips 2, the hair style, beard 4,
// eyes 5, nose 6, hair colour 1; rating 80.
inline std::shared_ptr<JQW::Application::Managers::DTOs::PlayerDto> FacedPlayer(
    JQW::Domain::Models::Enums::Rarity rarity, int hair) {
  auto dto = std::make_shared<JQW::Application::Managers::DTOs::PlayerDto>();
  dto->Id = engine::Guid::NewGuid();
  dto->Rarity = rarity;
  dto->Role = JQW::Domain::Models::Enums::Role::LeftAttacker;
  dto->Rating = 80;
  dto->FaceOval = 1;
  dto->FaceLips = 2;
  dto->FaceHair = hair;
  dto->FaceBeard = 4;
  dto->FaceEyes = 5;
  dto->FaceNose = 6;
  dto->FaceColor = 1;
  return dto;
}

}  // namespace team_test
