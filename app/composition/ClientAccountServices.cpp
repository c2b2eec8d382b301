/*
 * Connects the account popups to the rest of the client: Install registers the templates, then
 * fills a set of callbacks and hands it to the e-mail popup. The two request callbacks find the
 * team controller through Team() at each call, so they keep working after a reload has replaced
 * the root.
 */
#include "app/composition/ClientAccountServices.h"

#include "account/pages/SettingsPageTemplate.h"
#include "account/popups/AccountTemplates.h"
#include "account/popups/SmsPopup.h"
#include "engine/log/Log.h"
#include "progression/pages/TutorialTasksPage.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/TeamController.h"

namespace app {

namespace {

using Tamvire::Game::Account::SmsCallback;
using Tamvire::Game::Account::SmsPopup;
using Tamvire::Game::Controllers::TeamController;

// Gives null both when there is no root and when the root has no team controller. The warning is
// logged here, so a caller only has to skip its request.
TeamController* Team() {
  Tamvire::Game::Controllers::IGameRoot* root = Tamvire::Game::GameRoot::Instance();
  TeamController* team = root != nullptr ? root->GetController<TeamController>() : nullptr;
  if (team == nullptr) engine::Log::Warning("SmsPopup: no team controller to send the request");
  return team;
}

}  // namespace

void ClientAccountServices::Install() {
  Tamvire::Game::Account::AccountTemplates::Register();
  Tamvire::Game::Views::Pages::SettingsPageTemplate::Register();
  SmsPopup::Services services;
  services.sendCode = [](const std::string& address, bool isRestore, SmsCallback callback) {
    if (TeamController* team = Team()) team->SmsSendCode(address, isRestore, std::move(callback));
  };
  services.verifyCode = [](const std::string& address, const std::string& code, SmsPopup::Mode mode,
                           SmsCallback callback) {
    if (TeamController* team = Team()) team->SmsVerifyCode(address, code, mode, std::move(callback));
  };
  // LinkEmail is the same step for which the checklist's go-to hook in ClientComposition opens the
  // e-mail popup.
  services.attached = [] {
    Tamvire::Game::Analytics::AnalyticsManager::PhoneAttached();
    Tamvire::Game::Views::Pages::TutorialTasksPage::AddProgress(
        Network::Data::ResultModels::Dtos::TutorialStepType::LinkEmail);
  };
  SmsPopup::Install(std::move(services));
}

}  // namespace app
