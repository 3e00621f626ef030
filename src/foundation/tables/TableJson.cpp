#include "foundation/tables/TableJson.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "foundation/tables/TableError.h"

namespace bloomhold {
namespace {

using Json = nlohmann::json;

// Builds the document through the library's own DOM builder while keeping the path to the
// value being read, so a failure can say which row and field it is in.
class PlaceTrackingSax {
public:
    PlaceTrackingSax(Json& root, std::string_view asset) : dom_(root, true), asset_(asset) {}

    bool null() { return Value(), dom_.null(); }
    bool boolean(bool v) { return Value(), dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return Value(), dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(), dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return Value(), dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return Value(), dom_.string(v); }
    bool binary(Json::binary_t& v) { return Value(), dom_.binary(v); }

    bool start_object(std::size_t n) {
        Value();
        frames_.push_back(Frame{true, {}, {}, -1});
        return dom_.start_object(n);
    }
    bool key(Json::string_t& k) {
        Frame& f = frames_.back();
        if (std::find(f.keys.begin(), f.keys.end(), k) != f.keys.end()) {
            f.key = k;
            Fail(TableErrorKind::DuplicateField, "the field is given twice in one object");
        }
        f.keys.push_back(k);
        f.key = k;
        return dom_.key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        Value();
        frames_.push_back(Frame{false, {}, {}, -1});
        return dom_.start_array(n);
    }
    bool end_array() {
        frames_.pop_back();
        return dom_.end_array();
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        // Error 406 is a number beyond a double's range: the value about to be read.
        if (ex.id == 406) {
            if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
            Fail(TableErrorKind::OutOfRange, std::string(ex.what()) + " (the number is too large)");
        }
        Fail(TableErrorKind::BadJson, std::string(ex.what()) + " at byte " + std::to_string(position));
    }

private:
    struct Frame {
        bool object;
        std::vector<std::string> keys;  // an object's fields so far (rows have a few dozen)
        std::string key;                // the field being read
        long index;                     // an array's element being read
    };

    // A value starts: in an array it is the next element.
    void Value() {
        if (!frames_.empty() && !frames_.back().object) ++frames_.back().index;
    }

    // frames_[0] is the root object, [1] its "data" array, [2] a row, deeper ones inside a field.
    [[noreturn]] void Fail(TableErrorKind kind, const std::string& detail) const {
        std::optional<std::size_t> row;
        std::string field;
        const bool inData = frames_.size() >= 2 && frames_[0].object && frames_[0].key == "data" && !frames_[1].object;
        // Between two rows a syntax error belongs to no row; a value read there is one.
        const bool inRow = frames_.size() >= 3 || kind != TableErrorKind::BadJson;
        if (inData && inRow && frames_[1].index >= 0) row = static_cast<std::size_t>(frames_[1].index);
        if (inData && frames_.size() >= 3 && frames_[2].object) {
            field = frames_[2].key;
            for (std::size_t i = 3; i < frames_.size(); ++i) {
                if (frames_[i].object) {
                    field += "." + frames_[i].key;
                } else if (frames_[i].index >= 0) {
                    field += "[" + std::to_string(frames_[i].index) + "]";
                }
            }
        } else if (frames_.size() == 1) {
            field = frames_[0].key;
        }
        throw TableError(kind, std::string(asset_), row, field, detail);
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    std::string_view asset_;
    std::vector<Frame> frames_;
};

}  // namespace

Json ParseTableJson(const std::string& text, std::string_view asset) {
    Json root;
    PlaceTrackingSax sax(root, asset);
    Json::sax_parse(text, &sax);
    return root;
}

}  // namespace bloomhold
