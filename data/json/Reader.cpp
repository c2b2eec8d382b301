#include "data/json/Reader.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value.hpp>

#include "data/json/EventSink.h"
#include "data/json/ValueRecord.h"
#include "data/json/ValueType.h"
#include "data/json/Writer.h"

namespace data::json {
namespace {

// The streaming parser's handler: strings, keys and numbers may arrive in
// parts and are gathered before the sink sees them.
class StreamHandler {
 public:
  static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);

  StreamHandler(const Slot& root, ReadContext& context) : sink_(root, context) {}

  bool on_document_begin(boost::json::error_code&) { return true; }
  bool on_document_end(boost::json::error_code&) { return true; }
  bool on_object_begin(boost::json::error_code& ec) { return Check(sink_.BeginObject(), ec); }
  bool on_object_end(std::size_t, boost::json::error_code& ec) { return Check(sink_.EndObject(), ec); }
  bool on_array_begin(boost::json::error_code& ec) { return Check(sink_.BeginArray(), ec); }
  bool on_array_end(std::size_t, boost::json::error_code& ec) { return Check(sink_.EndArray(), ec); }
  bool on_key_part(boost::json::string_view part, std::size_t, boost::json::error_code&) {
    buffer_.append(part.data(), part.size());
    return true;
  }
  bool on_key(boost::json::string_view part, std::size_t, boost::json::error_code& ec) {
    return Check(sink_.Key(Gather(part)), ec);
  }
  bool on_string_part(boost::json::string_view part, std::size_t, boost::json::error_code&) {
    buffer_.append(part.data(), part.size());
    return true;
  }
  bool on_string(boost::json::string_view part, std::size_t, boost::json::error_code& ec) {
    return Check(sink_.String(Gather(part)), ec);
  }
  bool on_number_part(boost::json::string_view part, boost::json::error_code&) {
    buffer_.append(part.data(), part.size());
    return true;
  }
  bool on_int64(std::int64_t value, boost::json::string_view, boost::json::error_code& ec) {
    buffer_.clear();
    return Check(sink_.Int(value), ec);
  }
  bool on_uint64(std::uint64_t value, boost::json::string_view, boost::json::error_code& ec) {
    buffer_.clear();
    return Check(sink_.Uint(value), ec);
  }
  bool on_double(double value, boost::json::string_view part, boost::json::error_code& ec) {
    return Check(sink_.Double(value, Gather(part)), ec);
  }
  bool on_bool(bool value, boost::json::error_code& ec) { return Check(sink_.Bool(value), ec); }
  bool on_null(boost::json::error_code& ec) { return Check(sink_.Null(), ec); }
  bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
  bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

 private:
  static bool Check(bool ok, boost::json::error_code& ec) {
    if (!ok) ec = boost::json::error::exception;
    return ok;
  }
  // The text of a value that may have come in parts; valid until the next event.
  std::string_view Gather(boost::json::string_view last) {
    if (buffer_.empty()) return std::string_view(last.data(), last.size());
    buffer_.append(last.data(), last.size());
    gathered_.swap(buffer_);
    buffer_.clear();
    return gathered_;
  }

  EventSink sink_;
  std::string buffer_;
  std::string gathered_;
};

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

bool Walk(const boost::json::value& value, EventSink& sink) {
  switch (value.kind()) {
    case boost::json::kind::null: return sink.Null();
    case boost::json::kind::bool_: return sink.Bool(value.get_bool());
    case boost::json::kind::int64: return sink.Int(value.get_int64());
    case boost::json::kind::uint64: return sink.Uint(value.get_uint64());
    case boost::json::kind::double_: {
      // The tree keeps no digits; the shortest form reads back to the same value.
      std::string text;
      write::Double(text, value.get_double());
      return sink.Double(value.get_double(), text);
    }
    case boost::json::kind::string: {
      const auto& text = value.get_string();
      return sink.String(std::string_view(text.data(), text.size()));
    }
    case boost::json::kind::array:
      if (!sink.BeginArray()) return false;
      for (const auto& element : value.get_array()) {
        if (!Walk(element, sink)) return false;
      }
      return sink.EndArray();
    case boost::json::kind::object:
      if (!sink.BeginObject()) return false;
      for (const auto& entry : value.get_object()) {
        if (!sink.Key(std::string_view(entry.key().data(), entry.key().size()))) return false;
        if (!Walk(entry.value(), sink)) return false;
      }
      return sink.EndObject();
  }
  return false;
}

}  // namespace

std::string ReadDocument(std::string_view text, const Slot& root, const ReadOptions& options) {
  ReadContext context(options);
  if (text.size() > options.MaxDocumentBytes) {
    return "document of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
           std::to_string(options.MaxDocumentBytes);
  }
  // A byte-order mark is not part of the document.
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.remove_prefix(3);
  if (IsBlank(text)) {
    if (!root.Type->EmptyBody(root.Object, context)) return context.Error();
    return {};
  }
  boost::json::parse_options parseOptions;
  // One more than the sink's own limit, so the sink reports the clearer error.
  parseOptions.max_depth = options.MaxDepth + 1;
  boost::json::basic_parser<StreamHandler> parser(parseOptions, root, context);
  boost::json::error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (context.Failed()) return context.Error();
  if (ec) return "not valid JSON: " + ec.message() + " at offset " + std::to_string(used);
  if (used != text.size()) return "not valid JSON: extra data at offset " + std::to_string(used);
  return {};
}

std::string ReadParsed(const ValueRecord& value, const Slot& root, const ReadOptions& options) {
  ReadContext context(options);
  EventSink sink(root, context);
  if (value.Native() == nullptr) {
    if (!root.Type->EmptyBody(root.Object, context)) return context.Error();
    return {};
  }
  if (!Walk(*value.Native(), sink)) return context.Failed() ? context.Error() : "read failed";
  return {};
}

}  // namespace data::json
