// Fuzzes the text codecs of saved values with arbitrary file contents.
//
// Promises: a read never throws or crashes, whatever the bytes; a value a
// read accepts is one the codec can write again; and that text reads back as
// the same value and writes as the same text (nothing changes at a save).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "framework/saved/SavedValue.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}
template <>
bool Same(const float& a, const float& b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;  // 0.0 and -0.0 may swap
}

template <class T>
void RoundTrip(const std::string& text) {
    using Codec = SavedValueCodec<T>;
    T value{};
    std::string problem;
    if (!Codec::Read(text, value, problem)) {
        zan::fuzz::Expect(!problem.empty(), std::string("a refused ") + Codec::TypeName + " says why");
        return;
    }
    std::string written;
    try {
        written = Codec::Write(value);
    } catch (const std::exception& e) {
        zan::fuzz::Broken(std::string("a ") + Codec::TypeName + " that reads can be written again",
                          text + " -> " + e.what());
    }
    T again{};
    zan::fuzz::Expect(Codec::Read(written, again, problem),
                      std::string("a written ") + Codec::TypeName + " reads back", written + ": " + problem);
    zan::fuzz::Expect(Same(value, again), std::string("a ") + Codec::TypeName + " reads back unchanged", written);
    zan::fuzz::Expect(Codec::Write(again) == written, std::string("a ") + Codec::TypeName + " writes the same text",
                      written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zan::fuzz::PrivateDataFolder();
    const std::string text(reinterpret_cast<const char*>(data), size);
    RoundTrip<int>(text);
    RoundTrip<bool>(text);
    RoundTrip<float>(text);
    RoundTrip<std::string>(text);
    RoundTrip<SavedIntDictionary>(text);
    return 0;
}
