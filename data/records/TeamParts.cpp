/*
 * Formats a power message as text and compiles the rating row's JSON reader and writer.
 */
#include "data/records/TeamParts.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"

#include "engine/text/TextFormat.h"

namespace Network::Data::ResultModels::Dtos {

std::string UpdateTeamPowerMessage::ToString() const {
  return engine::TextFormat::Format("PF:'{0}'; FP:'{1}'; AC:'{2:F1}'", MediaPower, FootballPower,
                                    AverageCourage)
      .text;
}

}  // namespace Network::Data::ResultModels::Dtos

// Names the same type as HOCKEY_RECORD_CODEC_ELSEWHERE in TeamParts.h; keep the two paired.
HOCKEY_RECORD_CODEC_HERE(::Network::Data::ResultModels::Dtos::TeamLookUpDto)
