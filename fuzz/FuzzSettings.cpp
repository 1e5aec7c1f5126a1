// The settings file: every setting read from the text.
#include "FuzzTarget.h"

#include "persist/ConfigXMLPersistImp.h"
#include "persist/UIConfig.h"

KW_FUZZ_TARGET(settings)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto* reader = new CConfigXMLPersistImp(std::string("/nonexistent/kwfuzz-config.xml"));
    reader->LoadFromText(text.c_str());
    CUIConfig cfg;
    cfg.SetPersist(reader);
    cfg.Load();
    return 0;
}
