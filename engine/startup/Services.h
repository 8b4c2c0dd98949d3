// The service accessors: every part of the game reaches the process-wide services through these.
#pragma once

#include "core/CGameProperties.h"
#include "core/CKeyset.h"
#include "core/CCurve.h" // KW::CreateCurve lives beside the curve, in the core
#include "core/CMouse.h"
#include "core/IBlobReader.h"
#include "core/IDataInputStream.h"
#include "core/IDataOutputStream.h"
#include "core/THolder.h"
#include "engine/CGameManager.h"
#include "engine/CMusic.h"
#include "engine/CResource.h"

namespace KW {

// Each returns its service with one more reference, creating it on first use.
THolder<HGENS::CResource> GetResource();
THolder<HGENS::CGameManager> GetGameManager();
THolder<HGENS::CMusic> GetMusic();

// Each makes a new object on every call.
THolder<IBlobReader> CreateBlobReader();
THolder<IDataInputStream> CreateDataInputStream();
THolder<IDataOutputStream> CreateDataOutputStream();

} // namespace KW
