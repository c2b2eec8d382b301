/*
 * Builds table rows one character at a time: Feed picks the state and fills cell_, EndCell moves
 * the cell into row_, and EndRow moves the row into rows_. The state outlives each FeedLine call,
 * which lets a quoted cell run over several lines. Finish comes after the last line and gives the
 * rows away.
 */
#include "toolkit/locale/CsvParser.h"

#include "engine/log/Log.h"

namespace ZRTools::Localization {
namespace {
constexpr char kQuote = '"';
constexpr char kSeparator = ',';
}  // namespace

void CsvParser::FeedLine(std::string_view line) {
  for (char c : line) Feed(c);
  EndOfLine();
  ++line_;
}

void CsvParser::Feed(char c) {
  switch (state_) {
    case State::LineStartState:
    case State::ValueStartState:
      if (c == kSeparator) {
        EndCell();
        state_ = State::ValueStartState;
      } else if (c == kQuote) {
        state_ = State::QuotedValueState;
        quotedCellLine_ = line_;
      } else {
        cell_ += c;
        state_ = State::ValueState;
      }
      break;
    case State::ValueState:
      if (c == kSeparator) {
        EndCell();
        state_ = State::ValueStartState;
      } else {
        cell_ += c;
      }
      break;
    case State::QuotedValueState:
      if (c == kQuote) {
        // Either the closing quote or the first of a doubled pair; the next character decides.
        // "a""b" reads as a"b.
        state_ = State::QuoteState;
      } else {
        cell_ += c;
      }
      break;
    case State::QuoteState:
      if (c == kSeparator) {
        EndCell();
        state_ = State::ValueStartState;
      } else {
        // A doubled quote stands for one quote; any other character after a
        // closing quote continues the cell and the quote itself is dropped.
        cell_ += c;
        state_ = State::QuotedValueState;
      }
      break;
  }
}

void CsvParser::EndOfLine() {
  switch (state_) {
    // A blank line gives a row with no cells, unlike a line holding only "", which gives one empty
    // cell.
    case State::LineStartState: EndRow(); break;
    case State::ValueStartState:
    case State::ValueState:
    case State::QuoteState:
      // After a trailing separator this adds the empty last cell: "a," has two cells.
      EndCell();
      EndRow();
      state_ = State::LineStartState;
      break;
    case State::QuotedValueState: cell_ += "\r\n"; break;
  }
}

void CsvParser::EndCell() {
  row_.push_back(std::move(cell_));
  // A moved-from string has unspecified content, so it is cleared before the next cell.
  cell_.clear();
}

void CsvParser::EndRow() {
  rows_.push_back(std::move(row_));
  row_.clear();
}

CsvTable CsvParser::Finish() {
  if (state_ == State::QuotedValueState) {
    engine::Log::Warning("CsvParser: the quoted cell opened on line {} is still open at the end of the text",
                         quotedCellLine_);
  }
  if (!cell_.empty()) EndCell();
  if (!row_.empty()) EndRow();
  state_ = State::LineStartState;
  line_ = 1;
  return std::move(rows_);
}

}  // namespace ZRTools::Localization
