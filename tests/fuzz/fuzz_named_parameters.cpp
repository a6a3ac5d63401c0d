// Named-parameter payloads as peers send them: every reader walks the input within its length
// (no NUL needed), and texts built from the input are read back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "client/wexo/NamedParameters.h"
#include "client/wexo/WexoMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kWexoPayloadMax) size = kWexoPayloadMax;
    static const char* const kNames[] = {"PLAYERNUM", "PLAYER", "COUNT", "SOUND", "STRING", "VERSION", "", "P"};
    WEXOMessage message(1, 135, data, static_cast<std::int32_t>(size));
    char value[kParameterValueMax + 1];
    for (const char* name : kNames) {
        FindParameter(data, static_cast<std::int32_t>(size), name, value);
        GetParameter(&message, name, nullptr);
        GetParameter(&message, name, value);
        if (std::strlen(value) > kParameterValueMax) __builtin_trap();
        GetMessageIntParameter(&message, name, -1, 8);
    }
    // The input split at its first NUL into a name and a value, written and read back.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = text.substr(0, text.find('\0'));
    const std::size_t rest = text.find('\0') == std::string::npos ? size : text.find('\0') + 1;
    const std::string given = text.substr(rest < size ? rest : size);
    const std::string valueText = given.substr(0, given.find('\0'));
    ParameterText built;
    if (built.AddString(name.c_str(), valueText.c_str()) && built.AddInt("COUNT", static_cast<std::int32_t>(size))) {
        if (built.Length() > kWexoPayloadMax || built.Data()[built.Length() - 1] != '\0') __builtin_trap();
        char back[kParameterValueMax + 1];
        if (!name.empty() && name.find('\x01') == std::string::npos && valueText.find('\x01') == std::string::npos &&
            FindParameter(reinterpret_cast<const std::uint8_t*>(built.Data()), built.Length(), name.c_str(), back) &&
            valueText.compare(0, kParameterValueMax, back) != 0)
            __builtin_trap();
    }
    return 0;
}
