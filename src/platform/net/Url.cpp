#include "platform/net/Url.h"

#include "platform/base/NativeHandle.h"
#include "platform/base/Strings.h"

#include <curl/curl.h>

namespace platform {
namespace {

using CurlText = NativeHandle<char, curl_free>;

std::string resolveOnWeb(const std::string& base, const std::string& reference) {
    const NativeHandle<CURLU, curl_url_cleanup> url(curl_url());
    char* resolved = nullptr;
    const bool understood =
        curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(url.get(), CURLUPART_URL, replaceAll(reference, " ", "%20").c_str(), 0) == CURLUE_OK &&
        curl_url_get(url.get(), CURLUPART_URL, &resolved, 0) == CURLUE_OK;
    return understood ? CurlText(resolved).get() : base;
}

} // namespace

std::string percentEncode(std::string_view text) {
    if (text.empty())
        return {};
    return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()))).get();
}

std::string percentDecode(std::string_view text) {
    if (text.empty())
        return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length));
    return {decoded.get(), static_cast<std::size_t>(length)};
}

std::string encodeFields(const Fields& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(percentEncode(name) + '=' + percentEncode(value));
    return join(pairs, "&");
}

Fields decodeFields(std::string_view text) {
    Fields fields;
    for (const std::string& pair : split(replaceAll(text, "+", " "), "&")) {
        const std::size_t equals = pair.find('=');
        if (!pair.empty())
            fields.emplace_back(percentDecode(pair.substr(0, equals)),
                                equals == pair.npos ? "" : percentDecode(pair.substr(equals + 1)));
    }
    return fields;
}

std::string withQuery(std::string_view url, const Fields& fields) {
    if (fields.empty())
        return std::string(url);
    return std::string(url) + (contains(url, "?") ? '&' : '?') + encodeFields(fields);
}

std::string fileUrl(std::string_view path) {
    return std::string(fileUrlPrefix) + replaceAll(percentEncode(path), "%2F", "/");
}

std::string schemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    const std::string scheme = toLower(address.substr(0, colon));
    const bool wellFormed =
        colon != address.npos && colon > 0 && scheme.front() >= 'a' && scheme.front() <= 'z' &&
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
    return wellFormed ? scheme : "";
}

bool isWebAddress(std::string_view address) {
    const std::string scheme = schemeOf(address);
    return scheme == "http" || scheme == "https";
}

std::string resolveAddress(std::string_view base, std::string_view reference) {
    if (reference.empty())
        return std::string(base);
    if (!schemeOf(reference).empty())
        return std::string(reference);
    if (reference.starts_with('#'))
        return std::string(base.substr(0, base.find('#'))) + std::string(reference);
    if (isWebAddress(base))
        return resolveOnWeb(std::string(base), std::string(reference));
    return std::string(reference.starts_with('/') ? "" : base.substr(0, base.rfind('/') + 1)) +
           std::string(reference);
}

} // namespace platform
