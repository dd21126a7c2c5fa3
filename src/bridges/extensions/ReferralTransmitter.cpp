/*
 * Posts the install referral as a form to one destination and remembers in a store that it was
 * accepted. A run stops early if that mark exists or the tag does not match; otherwise it gathers
 * the data from the native side and sends it. Only an accepted reply sets the mark, so any other
 * outcome leaves the next run free to try again.
 */
#include "bridges/extensions/ReferralTransmitter.h"

#include "bridges/extensions/ReferralExtension.h"
#include "platform/events/CodeDomain.h"
#include "platform/net/Fetch.h"
#include "platform/storage/Storage.h"

namespace bridges {

using namespace platform;

namespace {

constexpr std::size_t maxReplyBytes = 1 << 20;

Store& transmissions() {
    return Storage::current().store(".qrvtrans");
}

/// Percent-encodes as ECMAScript's encodeURIComponent does, which spares five more characters.
std::string encodeComponent(std::string_view text) {
    std::string encoded = percentEncode(text);
    // "(" is encoded to "%28", which is then turned back. A literal "%28" in the text has become
    // "%2528" by then, so it is not mistaken for one.
    for (const char* spared : {"!", "*", "'", "(", ")"})
        encoded = replaceAll(encoded, percentEncode(spared), spared);
    return encoded;
}

struct Install {
    std::string deviceId = ReferralExtension::getDeviceID().value_or("");
    std::string packageName = ReferralExtension::getPackageName().value_or("");
    Value referral = ReferralExtension::getReferral();
    std::string tag = ReferralExtension::getReferralTag().value_or("");

    Install() {
        // The text "null" counts as no tag, so it is neither sent nor compared with a filter.
        if (tag == "null")
            tag.clear();
    }

    Fields form(const std::string& context) const {
        Fields fields{{"package_name", packageName},
                      {"device_id", deviceId},
                      {"referral_tag", tag},
                      {"referral_data", std::string(referral["raw_referrer"].textView())},
                      {"context", context}};
        // The servers decode these five twice, and the "ref_" fields once.
        for (auto& [name, value] : fields)
            value = encodeComponent(value);
        // Added after the loop, so these miss the extra encoding. A "raw_referrer" entry is sent
        // twice, as "referral_data" and as "ref_raw_referrer".
        for (const auto& [key, value] : referral.asMap())
            fields.emplace_back("ref_" + key, value.toText());
        return fields;
    }
};

void onReply(const ReferralTransmitter& sender, const Response& reply) {
    if (!reply.ok())
        return;
    // The body must match to the byte: "true" followed by a line break does not count as "true".
    if (!sender.expectedResponse.empty() && reply.body != sender.expectedResponse)
        return ReferralExtension::log({"Bad return from server for", sender.destination});
    ReferralExtension::log({"Succesful storage for", sender.destination});
    transmissions().data.set(sender.destination, true);
    // Written out at once, since a lost mark would make the next start report the install again.
    transmissions().flush();
}

} // namespace

void ReferralTransmitter::run() const {
    ReferralExtension::log({"Running transmitter for", destination});
    // Checked before the install is gathered, so a finished destination costs no native calls.
    if (transmissions().data.get(destination) == true)
        return ReferralExtension::log({"Already transmitted succesfully"});

    const Install install;
    if (!tagFilter.empty() && tagFilter != install.tag)
        return ReferralExtension::log(
            {"Referral tag mismatch:", install.tag, "vs", tagFilter, "for", destination});

    Request request = Request::postForm(endpoint, install.form(context));
    request.maxBytes = maxReplyBytes;
    // The reply may come after this object is gone, as with the temporaries in
    // ReferralExtension::run, so the handler holds a copy.
    fetch(CodeDomain::current().callbacks(), std::move(request),
          [sender = *this](const Response& reply) { onReply(sender, reply); });
}

} // namespace bridges
