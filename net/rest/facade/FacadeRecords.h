#pragma once

// The records the facade's operations carry, made visible under their short
// names inside the facade's namespace. One block per server area; an area
// adds its records here together with its declaration file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/records/RecordSupport.h"
#include "engine/types/Guid.h"

// Account.
#include "data/records/account/CapchaResetResultModel.h"
#include "data/records/account/RegisterNotificationQueryModel.h"
#include "data/records/account/SignInQueryModel.h"
#include "data/records/SignInResultModel.h"
#include "data/records/TacticDto.h"
#include "data/records/UnpauseDto.h"
#include "data/records/UserRecords.h"
#include "data/records/shell/SetTeamDataQueryModel.h"

// Club.
#include "data/records/CardDto.h"
#include "data/records/EnemyTeamDto.h"
#include "data/records/EquipmentDto.h"
#include "data/records/PackDto.h"
#include "data/records/PlayerDto.h"
#include "data/records/PresidentDto.h"
#include "data/records/TeamDetailsDataModel.h"
#include "data/records/TeamDto.h"
#include "data/records/TeamParts.h"
#include "data/records/TrainerDto.h"
#include "data/records/team/CaptainRequests.h"
#include "data/records/team/ConsumableRequests.h"
#include "data/records/team/ReplacementRecords.h"
#include "data/records/team/SoloTokensInfo.h"
#include "data/records/team/TourDto.h"

// Matches and tournaments.
#include "data/records/competitions/Tournament.h"
#include "data/records/competitions/TournamentHistoryDto.h"
#include "data/records/MatchRecords.h"
#include "data/records/RoomRecords.h"
#include "data/records/matches/MatchHistoryDto.h"

namespace Assets::Scripts::Network {

using engine::Guid;
using ::JQW::Domain::Models::Enums::Role;
using ::Network::Data::ResultModels::TacticDto;

using ::BrelloqDraskel::Data::DataModels::UserDataModel;
using ::BrelloqDraskel::Data::QueryModels::ConfirmAccountQueryModel;
using ::BrelloqDraskel::Data::QueryModels::DeviceSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::ExternalSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::PasswordSignInQueryModel;
using ::BrelloqDraskel::Data::QueryModels::RegisterNotificationQueryModel;
using ::BrelloqDraskel::Data::QueryModels::SetTeamDataQueryModel;
using ::BrelloqDraskel::Data::ResultModels::CapchaResetResultModel;
using ::BrelloqDraskel::Data::ResultModels::SignInResultModel;
using ::Network::Data::DataModels::UnpauseDto;

using ::BrelloqDraskel::Data::DataModels::ReplacementResultModel;
using ::BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;
using ::JQW::Application::Managers::DTOs::CardDto;
using ::JQW::Application::Managers::DTOs::EquipmentDto;
using ::JQW::Application::Managers::DTOs::PlayerDto;
using ::JQW::Application::Managers::DTOs::PresidentDto;
using ::JQW::Application::Managers::DTOs::TeamDto;
using ::JQW::Application::Managers::DTOs::TrainerDto;
using ::Network::Data::QueryModels::DistributeCaptainPointsRequest;
using ::Network::Data::QueryModels::MeltPlatinumRequest;
using ::Network::Data::QueryModels::NewCaptainFaceRequest;
using ::Network::Data::QueryModels::SellManyConsumablesRequest;
using ::Network::Data::QueryModels::SellSingleConsumableRequest;
using ::Network::Data::QueryModels::UpgradeConsumableRequest;
using ::Network::Data::ResultModels::Dtos::EnemyTeamDto;
using ::Network::Data::ResultModels::Dtos::PackDto;
using ::Network::Data::ResultModels::Dtos::SoloTokensInfo;
using ::Network::Data::ResultModels::Dtos::StatisticDto;
using ::Network::Data::ResultModels::Dtos::TourDto;

using ::JQW::Application::Managers::DTOs::Battles::Match;
using ::JQW::Application::Managers::DTOs::Tournaments::Tournament;
using ::Network::Data::ResultModels::Dtos::BattleRoomDto;
using ::Network::Data::ResultModels::Dtos::BreakQueueResponse;
using ::Network::Data::ResultModels::Dtos::MatchHistoryDto;
using ::Network::Data::ResultModels::Dtos::TournamentHistoryDto;

}  // namespace Assets::Scripts::Network
