// The service accessors: every part of the game reaches the process-wide services through these.
#pragma once

#include "core/curves/CCurve.h" // KW::CreateCurve lives beside the curve, in the core
#include "core/input/CGameProperties.h"
#include "core/input/CKeyset.h"
#include "core/input/CMouse.h"
#include "core/io/IBlobReader.h"
#include "core/io/IDataInputStream.h"
#include "core/io/IDataOutputStream.h"
#include "core/object/THolder.h"
#include "engine/resources/CResource.h"
#include "engine/screens/CGameManager.h"
#include "engine/sound/CMusic.h"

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
