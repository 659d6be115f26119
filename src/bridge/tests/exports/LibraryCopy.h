#pragma once

#include "zrbridge.h"

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

// A private copy of libzrbridge.so, loaded by its absolute path: db.xml is decided from the
// loaded library's folder, which is then this test's own. The controller API it needs is the
// simulator this program links already.
class LibraryCopy
{
public:
    // Copies the library into a new folder of the test's data home and loads it.
    LibraryCopy()
    {
        const char *base = std::getenv("XDG_DATA_HOME");
        std::string folder = std::string(base && *base ? base : "/tmp") + "/lib-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return;
        m_folder = folder;
        copy();
        load();
    }

    // Copies the library into the existing `folder` (mode 0755); load() loads it.
    explicit LibraryCopy(std::string folder)
        : m_folder(std::move(folder))
    {
        copy();
        ::chmod((m_folder + "/libzrbridge.so").c_str(), 0755);
    }

    // Loads the copy (again, after unload()): a fresh static dispatcher and a fresh choice of
    // the db.xml location.
    bool load()
    {
        unload();
        m_handle = dlopen((m_folder + "/libzrbridge.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return false;
        selectAdapter = reinterpret_cast<SelectAdapterFn>(dlsym(m_handle, "selectAdapter"));
        getSingleInfo = reinterpret_cast<GetSingleInfoFn>(dlsym(m_handle, "getSingleInfo"));
        getArrayInfo = reinterpret_cast<GetArrayInfoFn>(dlsym(m_handle, "getArrayInfo"));
        sendCommand = reinterpret_cast<SendCommandFn>(dlsym(m_handle, "sendCommand"));
        return loaded();
    }

    ~LibraryCopy() { unload(); }

    // Unloads the library: its static dispatcher is destroyed on the way.
    void unload()
    {
        if (m_handle)
            dlclose(m_handle);
        m_handle = nullptr;
        selectAdapter = nullptr;
        getSingleInfo = nullptr;
        getArrayInfo = nullptr;
        sendCommand = nullptr;
    }

    LibraryCopy(const LibraryCopy &) = delete;
    LibraryCopy &operator=(const LibraryCopy &) = delete;

    bool loaded() const { return selectAdapter && getSingleInfo && getArrayInfo && sendCommand; }
    const std::string &folder() const { return m_folder; }

    SelectAdapterFn selectAdapter = nullptr;
    GetSingleInfoFn getSingleInfo = nullptr;
    GetArrayInfoFn getArrayInfo = nullptr;
    SendCommandFn sendCommand = nullptr;

private:
    void copy() const
    {
        std::ifstream in(ZRBRIDGE_LIBRARY, std::ios::binary);
        std::ofstream out(m_folder + "/libzrbridge.so", std::ios::binary);
        out << in.rdbuf();
    }

    std::string m_folder;
    void *m_handle = nullptr;
};
