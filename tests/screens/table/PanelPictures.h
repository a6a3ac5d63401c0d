// The pictures of this folder's panels, in a pack of their own added to the fixture's library,
// so that cels and hit areas are those of real pictures.
#pragma once

#include "engine/resource/ResourceLibrary.h"
#include "tests/engine/objects/ObjectTestSupport.h"

namespace paneltest {

inline void AddPanelPictures(ResourceLibrary& library) {
    packmaker::PackWriter pack;
    for (int id : {8313, 3815, 3817, 8317, 8318, 8314, 3142, 3327, 3811, 3810, 3813, 3808, 8316, 8315, 8303, 3163})
        pack.Add("TEX ", id, objtest::CelPicture(12, 10, 4));
    pack.Add("TEX ", 8319, objtest::CelPicture(20, 8, 1));
    library.AddPack(resource_test::OpenInMemory(pack.Build(packmaker::ByteOrder::Little)));
}

}  // namespace paneltest
