#pragma once
// A short text stored inside its record. Catalogue records hold a few fields of known small size; keeping
// them inline means a hundred thousand item lines cost no allocation beyond the node texts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qmk {

template <std::size_t Capacity>
class InlineText {
    static_assert(Capacity <= 255, "the length is kept in one byte");

public:
    InlineText() = default;
    // Text past the capacity is cut, as a short text field cuts at its size.
    explicit InlineText(std::string_view text) : size_(static_cast<std::uint8_t>(std::min(text.size(), Capacity))) {
        // An empty view may carry a null pointer, which memcpy must not be given even for no bytes.
        if (size_ > 0) std::memcpy(data_, text.data(), size_);
    }

    std::string_view view() const { return {data_, size_}; }
    std::string str() const { return std::string(view()); }
    bool empty() const { return size_ == 0; }
    static constexpr std::size_t capacity() { return Capacity; }

    friend bool operator==(const InlineText& a, const InlineText& b) { return a.view() == b.view(); }

private:
    std::uint8_t size_ = 0;
    char data_[Capacity] = {};
};

}  // namespace qmk
