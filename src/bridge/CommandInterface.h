#pragma once

#include "BridgeLog.h"

#include <cstdint>
#include <optional>
#include <string>

class StructMiddle;

// Base of the commands. One object per command name lives as long as the library and serves
// every request of its name, so whatever a request leaves in it (key, parameters, status)
// stays until a later request overwrites it. The dispatcher drives it in this order: setKey
// (only when the request carries the key element), setAdapter, parseRequest, run; the status is
// then the answer.
class CommandInterface
{
public:
    explicit CommandInterface(std::string name, std::string keyName = std::string());
    virtual ~CommandInterface();

    CommandInterface(const CommandInterface &) = delete;
    CommandInterface &operator=(const CommandInterface &) = delete;

    const std::string &name() const { return m_name; }
    // The key element's name; empty when the command has none.
    const std::string &keyName() const { return m_keyName; }
    uint16_t key() const { return m_key; }
    uint8_t status() const { return m_status; }
    uint8_t adapterId() const { return m_adapterId; }

    // Stores the key element's text read with the atoi rules, cut to 16 bits.
    void setKey(const char *text);

    // Stores the adapter id and sets the status to 0; may prepare the parameters from
    // controller state and set a failure status.
    virtual void setAdapter(uint8_t adapterId) = 0;
    // Reads the request `text`, which the dispatcher has read into `record`. The default reads
    // the record (parse); a command that takes its children exactly as the request states them
    // reads the text itself (the schedule requests, ScheduleRequest), so that no other request
    // is read twice.
    virtual void parseRequest(const std::string &text, const StructMiddle &record)
    {
        (void)text;
        parse(record);
    }
    // Reads the request fields the command knows; fields left out keep their values. The
    // default reads none.
    virtual void parse(const StructMiddle &request) { (void)request; }
    // For a command that addresses the adapter its request names (CommandKind::Target::Named),
    // after parseRequest: that adapter; none where the request names none as it must (the
    // status then says why).
    virtual std::optional<uint8_t> namedAdapter() const { return std::nullopt; }
    // For a command that may act on one of twins that nothing tells apart only in what tells it
    // apart, on such a twin, after parseRequest: whether the request asks for nothing else, which
    // run() then carries out alone. The default asks for more, so nothing is carried out.
    virtual bool keepsToTelling() { return false; }
    // For a command that may do on a twin or a held adapter what harms no enclosure, after
    // parseRequest: whether the request asks for nothing but that. The default asks for more.
    virtual bool harmsNone() const { return false; }
    // Performs the request and sets the status.
    virtual void run() = 0;

protected:
    uint16_t m_key = 0;
    uint8_t m_status = 0;
    uint8_t m_adapterId = 0;
    BridgeLog::Holder m_log;

private:
    std::string m_name;
    std::string m_keyName;
};
