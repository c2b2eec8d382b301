/*
 * Fills a token wallet by copying three numbers; the constructors live here because the header
 * only declares CareerDto.
 */
#include "data/records/competitions/UserLeagueDto.h"

#include "data/records/city/CareerDto.h"

UserLeagueDto::TokensImpl::TokensImpl(const UserLeagueDto& league)
    : max_(league.CallMaxTokensCount), current_(league.CallTokens), price_(league.CallTokenPriceInGold) {}

UserLeagueDto::TokensImpl::TokensImpl(const Network::Data::DataModels::Career::CareerDto& career)
    : max_(10),
      current_(career.CurrentTokensCount.value_or(0)),
      price_(career.TokenPriceInGold.value_or(0)) {}
