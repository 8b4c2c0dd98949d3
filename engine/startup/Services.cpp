// The service accessors of the engine layer.
#include "engine/startup/Services.h"

#include "engine/io/CBlobReader.h"
#include "engine/io/CDataInputStream.h"
#include "engine/io/CDataOutputStream.h"

namespace KW {

// Forwards each call to a static GetInstance or Create of the concrete class; the three Create
// results come back as holders of interfaces outside HGENS, so their callers need not name the
// engine classes.
THolder<HGENS::CResource> GetResource() { return HGENS::CResource::GetInstance(); }
THolder<HGENS::CGameManager> GetGameManager() { return HGENS::CGameManager::GetInstance(); }
THolder<HGENS::CMusic> GetMusic() { return HGENS::CMusic::GetInstance(); }

THolder<IBlobReader> CreateBlobReader() { return HGENS::CBlobReader::Create(); }
THolder<IDataInputStream> CreateDataInputStream() { return HGENS::CDataInputStream::Create(); }
THolder<IDataOutputStream> CreateDataOutputStream() { return HGENS::CDataOutputStream::Create(); }

} // namespace KW
