#include "persist/ProtectedText.h"

#include "platform/FileDescriptor.h"
#include "platform/FileEntries.h"
#include "runtime/ProgramFamily.h"

#include <sodium.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kwpersist {

const char kProtectedMark[] = "sbx1:";

namespace {

std::string ConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config";
}

bool MakeDir(const std::string& path)
{
    return MakeDirectory(path, 0700) != MakeDirectoryResult::Failed;
}

bool ReadKey(const std::string& path, unsigned char* key)
{
    int fd = OpenFileDescriptor(path.c_str(), kOpenRead);
    if (fd < 0)
        return false;
    long n = ReadFileDescriptor(fd, key, crypto_secretbox_KEYBYTES);
    CloseFileDescriptor(fd);
    return n == static_cast<long>(crypto_secretbox_KEYBYTES);
}


// Writes a new random key into a private file beside path; gives its name, or empty.
std::string WriteNewKeyFile(const std::string& path, unsigned char* key)
{
    std::string tmp = path + ".XXXXXX";
    int fd = CreateUniqueFile(tmp);
    if (fd < 0)
        return std::string();
    crypto_secretbox_keygen(key);
    long n = WriteFileDescriptor(fd, key, crypto_secretbox_KEYBYTES);
    bool ok = MakeFileOwnerOnly(fd) && n == static_cast<long>(crypto_secretbox_KEYBYTES) && SyncFileDescriptor(fd);
    CloseFileDescriptor(fd);
    if (!ok) {
        RemoveFile(tmp);
        return std::string();
    }
    return tmp;
}

// Reads the key, or creates it when create is set and no key file exists. The key file only
// ever appears whole (written aside, then linked into place), so programs starting at once
// agree on one key.
bool GetKey(unsigned char* key, bool create)
{
    if (sodium_init() < 0)
        return false;
    const std::string path = ProtectionKeyPath();
    if (ReadKey(path, key))
        return true;
    if (!create)
        return false;
    const std::string home = ConfigHome();
    if (!MakeDir(home) || !MakeDir(home + "/" + ProgramName()))
        return false;
    const std::string tmp = WriteNewKeyFile(path, key);
    if (tmp.empty())
        return false;
    std::error_code linked;
    std::filesystem::create_hard_link(tmp, path, linked);
    bool ok = !linked;
    if (linked == std::errc::file_exists) {
        ok = ReadKey(path, key);  // another process was first
        // A damaged key file protects nothing any more; the new key takes its place.
        if (!ok && ReadKey(tmp, key))
            ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    }
    RemoveFile(tmp);
    return ok;
}

}  // namespace

std::string ProtectionKeyPath()
{
    return ConfigHome() + "/" + ProgramName() + "/settings.key";
}

bool IsProtectedText(const std::string& text)
{
    return text.compare(0, sizeof(kProtectedMark) - 1, kProtectedMark) == 0;
}

std::optional<std::string> ProtectText(const std::string& text)
{
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!GetKey(key, true))
        return std::nullopt;
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size());
    randombytes_buf(box.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(text.data()), text.size(), box.data(), key);
    sodium_memzero(key, sizeof(key));
    std::string out(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), box.data(), box.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(std::strlen(out.c_str()));
    return std::string(kProtectedMark) + out;
}

std::optional<std::string> UnprotectText(const std::string& text)
{
    if (!IsProtectedText(text))
        return std::nullopt;
    const std::string b64 = text.substr(sizeof(kProtectedMark) - 1);
    if (b64.empty())
        return std::nullopt;
    std::vector<unsigned char> box(b64.size());
    size_t len = 0;
    if (sodium_init() < 0 ||
        sodium_base642bin(box.data(), box.size(), b64.data(), b64.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    unsigned char key[crypto_secretbox_KEYBYTES];
    if (!GetKey(key, false))
        return std::nullopt;
    std::string clear(len - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()),
                                        box.data() + crypto_secretbox_NONCEBYTES,
                                        len - crypto_secretbox_NONCEBYTES, box.data(), key);
    sodium_memzero(key, sizeof(key));
    if (rc != 0)
        return std::nullopt;
    return clear;
}

}  // namespace kwpersist
