#pragma once
// The AppMetrica analytics client: activation with an API key, events with a name and parameters, and a flush
// of the buffered events.
//
// `LocalAppMetricaClient` is the local stand-in. Besides recording its calls it appends every event it
// accepts, with its parameters, as one JSON line to "analytics-events.jsonl" in the data folder, so that a
// user can read what the game reports. Events reported before activation are recorded but dropped, as the
// real client does. Flushing moves the buffered events to the sent ones by the answer mode (at once, later,
// never). It never writes the API key anywhere.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"
#include "clients/EventParameters.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clients {

class IAppMetricaClient {
public:
    virtual ~IAppMetricaClient() = default;

    // The client's own log output.
    virtual void SetLogs(bool enabled) = 0;
    virtual void Activate(std::string_view apiKey) = 0;
    virtual bool IsActivated() const = 0;
    // Reports an event; `parameters` may be none.
    virtual void ReportEvent(std::string_view name, const std::optional<EventParameters>& parameters) = 0;
    // Sends the buffered events at once.
    virtual void SendEventsBuffer() = 0;
};

// The instance that the game reports its own gameplay events to; empty until the AppMetrica client object has
// been made.
using AppMetrica = ClientSlot<IAppMetricaClient>;

struct ReportedEvent {
    std::string name;
    std::optional<EventParameters> parameters;
    friend bool operator==(const ReportedEvent&, const ReportedEvent&) = default;
};

class LocalAppMetricaClient : public IAppMetricaClient {
public:
    static constexpr std::string_view kJournalFileName = "analytics-events.jsonl";

    LocalAppMetricaClient();

    void SetLogs(bool enabled) override;
    // Fails (ClientError) on request ("Activate").
    void Activate(std::string_view apiKey) override;
    bool IsActivated() const override;
    // Fails (ClientError) on request ("ReportEvent"); a failed event is neither buffered nor written.
    void ReportEvent(std::string_view name, const std::optional<EventParameters>& parameters) override;
    // Fails (ClientError) on request ("SendEventsBuffer"); otherwise the buffered events are sent by the
    // answer mode.
    void SendEventsBuffer() override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }

    bool LogsEnabled() const noexcept { return logs_; }
    // The key the client was activated with (for checks; it is never recorded or printed).
    const std::string& ApiKey() const noexcept { return apiKey_; }
    // Accepted events not yet sent, and sent events, in report order.
    const std::vector<ReportedEvent>& BufferedEvents() const noexcept { return buffered_; }
    const std::vector<ReportedEvent>& SentEvents() const noexcept { return sent_; }
    // Every accepted event in report order, sent or not.
    std::vector<ReportedEvent> AcceptedEvents() const;

    // Whether accepted events are appended to the journal file (on by default).
    void SetJournalEnabled(bool enabled) noexcept { journal_ = enabled; }
    // The JSON line written for an event: {"event": name, "parameters": {...} or null}.
    static std::string JournalLine(std::string_view name, const std::optional<EventParameters>& parameters);

private:
    void AppendToJournal(const std::string& line) const;

    ClientScript script_{"AppMetrica"};
    bool logs_ = false;
    bool activated_ = false;
    bool journal_ = true;
    std::string apiKey_;
    std::vector<ReportedEvent> buffered_;
    std::vector<ReportedEvent> sent_;
};

}  // namespace clients
