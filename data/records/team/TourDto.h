#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/json/Fields.h"
#include "data/records/PlayerParts.h"
#include "engine/types/DateTime.h"
#include "data/records/RecordCodecs.h"

// The tours album: each tour is a fixed set of people whose cards the club
// collects. The three person records also answer the album's card view; the
// members the server does not send (Rating of staff, IsStuff, MediaPower of a
// player) are computed: written after the fields, never read.
namespace Network::Data::ResultModels::Dtos {

namespace DomainEnums = JQW::Domain::Models::Enums;

struct TourPlayerDto {
  int StaticId = 0;
  bool Collected = false;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::string Photo;
  int Number = 0;
  std::string FirstName;
  std::string LastName;
  std::string Nickname;
  std::string SocialNetwork;
  std::string Club;
  int Season = 0;
  std::optional<double> Rating;
  std::optional<double> Attendance;
  std::vector<JQW::Application::Managers::DTOs::SkillDto> Skills;

  bool IsStuff() const { return false; }
  // The Points of the first skill without a type or with the PhysicalForm
  // flag; 0 when there is no such skill or it has no Points.
  double MediaPower() const;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TourPlayerDto;
    return Fields(
        Field<&T::StaticId>("StaticId"), Field<&T::Collected>("Collected"), Field<&T::Rarity>("Rarity"),
        Field<&T::Role>("Role"), Field<&T::Photo>("Photo"), Field<&T::Number>("Number"),
        Field<&T::FirstName>("FirstName"), Field<&T::LastName>("LastName"), Field<&T::Nickname>("Nickname"),
        Field<&T::SocialNetwork>("SocialNetwork"), Field<&T::Club>("Club"), Field<&T::Season>("Season"),
        Field<&T::Rating>("Rating"), Field<&T::Attendance>("Attendance"), Field<&T::Skills>("Skills"),
        Computed<&T::IsStuff>("IsStuff"), Computed<&T::MediaPower>("MediaPower"));
  }
};

struct TourPresidentDto {
  int StaticId = 0;
  bool Collected = false;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::string Photo;
  std::string FirstName;
  std::string LastName;
  std::string Nickname;
  double MediaPower = 0;
  double AttendanceBonus = 0;
  std::optional<double> EnergyRecoveryBonus;
  std::string Club;

  double Rating() const { return -1; }
  bool IsStuff() const { return true; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TourPresidentDto;
    return Fields(
        Field<&T::StaticId>("StaticId"), Field<&T::Collected>("Collected"), Field<&T::Rarity>("Rarity"),
        Field<&T::Role>("Role"), Field<&T::Photo>("Photo"), Field<&T::FirstName>("FirstName"),
        Field<&T::LastName>("LastName"), Field<&T::Nickname>("Nickname"), Field<&T::MediaPower>("MediaPower"),
        Field<&T::AttendanceBonus>("AttendanceBonus"), Field<&T::EnergyRecoveryBonus>("EnergyRecoveryBonus"),
        Field<&T::Club>("Club"), Computed<&T::Rating>("Rating"), Computed<&T::IsStuff>("IsStuff"));
  }
};

struct TourTrainerDto {
  int StaticId = 0;
  bool Collected = false;
  DomainEnums::Rarity Rarity{};
  DomainEnums::Role Role{};
  std::string Photo;
  std::string FirstName;
  std::string LastName;
  std::string Nickname;
  double MediaPower = 0;
  std::vector<JQW::Application::Managers::DTOs::TrainerBonusDto> Bonuses;
  std::string Club;

  double Rating() const { return -1; }
  bool IsStuff() const { return true; }

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TourTrainerDto;
    return Fields(Field<&T::StaticId>("StaticId"), Field<&T::Collected>("Collected"),
                  Field<&T::Rarity>("Rarity"), Field<&T::Role>("Role"), Field<&T::Photo>("Photo"),
                  Field<&T::FirstName>("FirstName"), Field<&T::LastName>("LastName"),
                  Field<&T::Nickname>("Nickname"), Field<&T::MediaPower>("MediaPower"),
                  Field<&T::Bonuses>("Bonuses"), Field<&T::Club>("Club"), Computed<&T::Rating>("Rating"),
                  Computed<&T::IsStuff>("IsStuff"));
  }
};

// One tour of the album.
struct TourDto {
  int StaticId = 0;
  TourState State{};
  int TourNumber = 0;
  std::string Name;
  std::optional<engine::DateTime> ExpiryTime;
  std::shared_ptr<TourPresidentDto> President;
  std::shared_ptr<TourTrainerDto> Trainer;
  std::vector<TourPlayerDto> Team;
  std::vector<TourPlayerDto> BestInConf;
  std::shared_ptr<TourPlayerDto> ChallengeWinner;
  std::shared_ptr<TourPlayerDto> Mvp;

  static constexpr auto JsonFields() {
    using namespace data::json;
    using T = TourDto;
    return Fields(Field<&T::StaticId>("StaticId"), Field<&T::State>("State"),
                  Field<&T::TourNumber>("TourNumber"), Field<&T::Name>("Name"),
                  Field<&T::ExpiryTime>("ExpiryTime"), Field<&T::President>("President"),
                  Field<&T::Trainer>("Trainer"), Field<&T::Team>("Team"), Field<&T::BestInConf>("BestInConf"),
                  Field<&T::ChallengeWinner>("ChallengeWinner"), Field<&T::Mvp>("Mvp"));
  }
};

}  // namespace Network::Data::ResultModels::Dtos

// A server reply read in the facade and in tests: its reader and writer are
// compiled once, in TourDto.cpp.
HOCKEY_RECORD_CODEC_ELSEWHERE(::Network::Data::ResultModels::Dtos::TourDto)
