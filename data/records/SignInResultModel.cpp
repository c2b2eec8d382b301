/*
 * Turns the text of a sign-in reply into a shared record or a named error. Decode deserializes
 * first, then asks MissingRequiredKey about the result, and logs a failure of either step in one
 * place.
 */
#include "data/records/SignInResultModel.h"

#include "data/json/ReadTypes.h"
#include "data/json/Writer.h"
#include "engine/log/Log.h"

// The sign-in reply's reader and writer, without those of the members that
// SignInResultModelParts.cpp compiles.
HOCKEY_RECORD_CODEC_HERE(::BrelloqDraskel::Data::ResultModels::SignInResultModel)
HOCKEY_RECORD_CODEC_HERE(::std::shared_ptr<::BrelloqDraskel::Data::ResultModels::SignInResultModel>)

namespace BrelloqDraskel::Data::ResultModels {

std::optional<std::string_view> SignInResultModel::MissingRequiredKey() const {
  if (!ConfigurationInfo) return "ConfigurationInfo";
  if (!PlatinumStudyItems) return "PlatinumStudyItems";
  // Tests for null only, so an empty list passes; without SkillInfo the cost list may be absent.
  if (SkillInfo && !CostRareCardInfo) return "CostRareCardInfo";
  return std::nullopt;
}

data::json::DecodeResult<std::shared_ptr<SignInResultModel>> SignInResultModel::Decode(
    std::string_view body) {
  auto result = data::json::Deserialize<std::shared_ptr<SignInResultModel>>(body);
  if (result.Ok() && !result.Value) result.Error = "the reply is empty";
  // Ok() is asked again because the null check above may have set Error; only then is Value
  // dereferenced.
  if (result.Ok()) {
    if (auto missing = result.Value->MissingRequiredKey()) {
      result.Error = "the reply lacks the key " + std::string(*missing);
    }
  }
  if (!result.Ok()) {
    engine::Log::Error("Sign-in failed: {}", result.Error);
    // Drops a record that was read but lacks a key, so a failure carries no half-filled reply.
    result.Value.reset();
  }
  return result;
}

}  // namespace BrelloqDraskel::Data::ResultModels
