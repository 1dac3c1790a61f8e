/*
 * Keeps analytics events in memory and can also write them to a journal file. Activate has to
 * succeed before events are accepted; from then on ReportEvent adds them to buffered_, and
 * SendEventsBuffer moves them to sent_ when the script delivers its answer.
 */
#include "clients/AppMetrica.h"

#include "engine/platform/Log.h"
#include "engine/platform/Session.h"

#include <exception>

namespace clients {

namespace {
// "null" means that no parameters were given, which stays distinct from "{}" for an empty set.
std::string ParametersText(const std::optional<EventParameters>& parameters) {
    if (!parameters)
        return "null";
    return ToJson(*parameters).dump();
}
}  // namespace

LocalAppMetricaClient::LocalAppMetricaClient() = default;

void LocalAppMetricaClient::SetLogs(bool enabled) {
    script_.Record("SetLogs", {BoolText(enabled)});
    logs_ = enabled;
}

void LocalAppMetricaClient::Activate(std::string_view apiKey) {
    script_.Record("Activate", {Redacted(apiKey)});
    // Thrown before any state changes, so a failed activation leaves the earlier key and state as
    // they were.
    script_.ThrowIfFailing("Activate");
    apiKey_ = std::string(apiKey);
    activated_ = true;
}

bool LocalAppMetricaClient::IsActivated() const {
    return activated_;
}

void LocalAppMetricaClient::ReportEvent(std::string_view name,
                                        const std::optional<EventParameters>& parameters) {
    script_.Record("ReportEvent", {std::string(name), ParametersText(parameters)});
    script_.ThrowIfFailing("ReportEvent");
    // An event reported before activation appears in the script's calls but is dropped here: it is
    // neither buffered nor written to the journal.
    if (!activated_)
        return;
    buffered_.push_back(ReportedEvent{std::string(name), parameters});
    if (journal_)
        AppendToJournal(JournalLine(name, parameters));
}

void LocalAppMetricaClient::SendEventsBuffer() {
    script_.Record("SendEventsBuffer");
    script_.ThrowIfFailing("SendEventsBuffer");
    // The buffer is emptied when the answer runs, not at the call, so events reported in between
    // are sent too. If the answer is dropped, they stay buffered.
    script_.Answer([this] {
        for (auto& e : buffered_)
            sent_.push_back(std::move(e));
        buffered_.clear();
    });
}

// Sent events come first, then the buffered ones, which keeps the order in which they were
// reported.
std::vector<ReportedEvent> LocalAppMetricaClient::AcceptedEvents() const {
    std::vector<ReportedEvent> all = sent_;
    all.insert(all.end(), buffered_.begin(), buffered_.end());
    return all;
}

// Gives one JSON object without line breaks, so the journal holds one event per line. An event
// "start" without parameters becomes {"event":"start","parameters":null}.
std::string LocalAppMetricaClient::JournalLine(std::string_view name,
                                               const std::optional<EventParameters>& parameters) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = std::string(name);
    line["parameters"] = parameters ? ToJson(*parameters) : nlohmann::ordered_json(nullptr);
    return line.dump();
}

// A write error only logs a warning, so a journal that cannot be written does not make ReportEvent
// fail; the event is already buffered by then.
void LocalAppMetricaClient::AppendToJournal(const std::string& line) const {
    try {
        engine::Session::Current().dataFolder().Append(kJournalFileName, line + '\n');
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("AppMetrica: cannot append to the event journal: ") + e.what());
    }
}

}  // namespace clients
