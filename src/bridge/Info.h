#pragma once

#include <cstdint>
#include <string>

// Base of the infos: the answers to questions about controller state. The dispatcher
// registers each info under its name, which is also the element name of every record it
// writes, and hands it the selected adapter id and an emptied result text.
class Info
{
public:
    explicit Info(std::string name);
    virtual ~Info();

    Info(const Info &) = delete;
    Info &operator=(const Info &) = delete;

    const std::string &name() const { return m_name; }

    // Writes the single-record answer for `key` into `result`; returns whether the info
    // answered. The dispatcher passes `result` on whatever the truth value.
    virtual bool getSingle(uint8_t adapterId, const std::string &key, std::string &result) = 0;
    // Writes the list answer (the info's name with "s" appended) into `result`.
    virtual void getArray(uint8_t adapterId, std::string &result) = 0;
    // Whether the single query answers while a firmware upload runs.
    virtual bool allowedDuringFlash() const;

private:
    std::string m_name;
};
