// A language pack file: loaded and looked up.
#include "FuzzTarget.h"

#include "persist/LanguagePack.h"

KW_FUZZ_TARGET(langpack)
{
    CLanguagePack pack(FuzzInputFile(data, size, ".xml"));
    for (const wchar_t* key : {L"ProductName", L"Type", L"", L"Attention"})
        pack.Translate(key);
    return 0;
}
