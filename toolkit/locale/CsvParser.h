#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZRTools::Localization {

using CsvRow = std::vector<std::string>;
using CsvTable = std::vector<CsvRow>;

// The state machine that splits the lines of a comma-separated table into
// cells. Quoted cells may hold separators, doubled quotes and line breaks (a
// break inside a quoted cell reads as a carriage return and a line feed).
class CsvParser {
 public:
  enum class State { LineStartState, ValueStartState, ValueState, QuotedValueState, QuoteState };

  // Feeds one line without its line break, then the end of the line.
  void FeedLine(std::string_view line);
  // Ends what is still open at the end of the text and returns the rows. A
  // quoted cell still open then (a stray quote swallows every later line) is
  // kept as read, with a warning naming the line where it opened.
  CsvTable Finish();

  State CurrentState() const { return state_; }

 private:
  void Feed(char c);
  void EndOfLine();
  void EndCell();
  void EndRow();

  State state_ = State::LineStartState;
  int line_ = 1;            // the line being fed, from 1
  int quotedCellLine_ = 0;  // where the open quoted cell started
  std::string cell_;
  CsvRow row_;
  CsvTable rows_;
};

}  // namespace ZRTools::Localization
