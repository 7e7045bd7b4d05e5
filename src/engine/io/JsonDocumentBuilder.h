#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Builds a JsonDocument from the events of nlohmann's SAX parser, as its own DOM parser does (a repeated key
// keeps its first place and takes the last value), but finds repeated keys through a hash index once an
// object grows large: the ordered object searches its keys one by one, which makes an object of n keys cost
// n² to parse.
template <class Document>
class JsonDocumentBuilder {
public:
    explicit JsonDocumentBuilder(Document& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(typename Document::number_integer_t value) { return Add(value); }
    bool number_unsigned(typename Document::number_unsigned_t value) { return Add(value); }
    bool number_float(typename Document::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(typename Document::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t) {
        _stack.push_back({Place(Document::object())});
        return true;
    }
    bool end_object() { return Pop(); }
    bool start_array(std::size_t) {
        _stack.push_back({Place(Document::array())});
        return true;
    }
    bool end_array() { return Pop(); }

    bool key(std::string& key) {
        Frame& frame = _stack.back();
        frame.lastKey = key;
        auto& object = frame.value->template get_ref<typename Document::object_t&>();
        if (frame.index.empty() && object.size() < IndexFrom) {
            for (auto& [existing, value] : object) {
                if (existing != key) continue;
                _element = &value;
                return true;
            }
        } else {
            if (frame.index.empty()) {
                for (std::size_t i = 0; i < object.size(); ++i)
                    frame.index.emplace(object.begin()[i].first, i);
            }
            const auto found = frame.index.find(key);
            if (found != frame.index.end()) {
                _element = &object.begin()[found->second].second;
                return true;
            }
            frame.index.emplace(key, object.size());
        }
        // Appended directly: the ordered object's own insert would search its keys again.
        object.emplace_back(std::move(key), nullptr);
        _element = &object.back().second;
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

    // Where the document stood when parsing stopped, as a key path ("gameLevel.stageData[0].stageMin[1]");
    // empty at the top.
    std::string Where() const {
        std::string path;
        for (std::size_t i = 0; i < _stack.size(); ++i) {
            const Frame& frame = _stack[i];
            if (frame.value->is_array()) {
                // An open array holds the container being parsed last; the innermost one, not yet the value.
                const std::size_t size = frame.value->size();
                path += "[" + std::to_string(i + 1 < _stack.size() ? size - 1 : size) + "]";
            } else if (!frame.lastKey.empty()) {
                path += (path.empty() ? "" : ".") + frame.lastKey;
            }
        }
        return path;
    }

private:
    static constexpr std::size_t IndexFrom = 32;

    struct Frame {
        Document* value;
        std::unordered_map<std::string, std::size_t> index = {};  // key to place, once the object is large
        std::string lastKey = {};
    };

    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }

    // Puts the value where the document stands: the root, the end of an array or the last key's place.
    // Places stay valid while their container is open: a parent grows only after its child is closed.
    template <class Value>
    Document* Place(Value&& value) {
        if (_stack.empty()) {
            _root = Document(std::forward<Value>(value));
            return &_root;
        }
        Document& parent = *_stack.back().value;
        if (parent.is_array()) {
            auto& array = parent.template get_ref<typename Document::array_t&>();
            array.emplace_back(std::forward<Value>(value));
            return &array.back();
        }
        *_element = Document(std::forward<Value>(value));
        return _element;
    }

    bool Pop() {
        _stack.pop_back();
        return true;
    }

    Document& _root;
    std::vector<Frame> _stack;
    Document* _element = nullptr;
};

}  // namespace engine
