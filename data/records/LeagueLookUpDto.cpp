/*
 * Builds a league look-up entry, titled "[prefix] name", with an absent rating as 0.
 */
#include "data/records/competitions/LeagueDto.h"
#include "data/records/CupRecords.h"

LeagueLookUpDto::LeagueLookUpDto(const Network::Data::DataModels::LeagueDto& league)
    : Id(league.Id),
      Name("[" + league.Prefix + "] " + league.Name),
      TotalFootballPower(league.Rating.value_or(0)) {}
