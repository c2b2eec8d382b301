/*
 * Keeps the one installed composition in a function-local static, made at first use; Install
 * replaces it, and Current lends a pointer without sharing ownership.
 */
#include "shell/root/GameComposition.h"

namespace Tamvire::Game {

namespace {

std::shared_ptr<IGameComposition>& Installed() {
  static std::shared_ptr<IGameComposition> composition;
  return composition;
}

}  // namespace

void GameComposition::Install(std::shared_ptr<IGameComposition> composition) {
  Installed() = std::move(composition);
}

IGameComposition* GameComposition::Current() { return Installed().get(); }

}  // namespace Tamvire::Game
