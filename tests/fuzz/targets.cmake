# The fuzz targets, one line each: name, seed folder (under the seeds that packmaker --seeds
# writes), then the sources: the target's own file first, then the project sources it needs.
# Each target is built with clang and libFuzzer (standalone/) and run briefly as test fuzz_<name>.
zarn_fuzz_target(pack pack tests/fuzz/fuzz_pack.cpp engine/resource/PackStream.cpp engine/resource/ResourceArchive.cpp engine/resource/SymbolTable.cpp engine/resource/ResourceType.cpp)
zarn_fuzz_target(symbols symbols tests/fuzz/fuzz_symbols.cpp engine/resource/PackStream.cpp engine/resource/SymbolTable.cpp engine/resource/ResourceType.cpp)
zarn_fuzz_target(btmp btmp tests/fuzz/fuzz_btmp.cpp engine/graphics/BtmpFormat.cpp)
zarn_fuzz_target(pal pal tests/fuzz/fuzz_pal.cpp engine/graphics/PaletteFormat.cpp)
zarn_fuzz_target(tex tex tests/fuzz/fuzz_tex.cpp engine/graphics/TextureFormat.cpp engine/graphics/TextureDecoder.cpp engine/graphics/PaletteFormat.cpp engine/graphics/GraphicsOptions.cpp)
zarn_fuzz_target(wave wave tests/fuzz/fuzz_wave.cpp engine/sound/WaveFormat.cpp platform/src/mm/Mmio.cpp)
zarn_fuzz_target(cmp cmp tests/fuzz/fuzz_cmp.cpp engine/sound/CompressedFormat.cpp engine/sound/AdpcmCodec.cpp)
zarn_fuzz_target(sync sync tests/fuzz/fuzz_sync.cpp engine/sound/SyncPhrases.cpp)
zarn_fuzz_target(font font tests/fuzz/fuzz_font.cpp engine/text/FontTable.cpp)
zarn_fuzz_target(record record tests/fuzz/fuzz_record.cpp screens/records/PlayerRecord.cpp)
zarn_fuzz_target(packfile pack tests/fuzz/fuzz_packfile.cpp engine/resource/PackStream.cpp engine/resource/ResourceArchive.cpp engine/resource/SymbolTable.cpp engine/resource/ResourceType.cpp)
zarn_fuzz_target(cw cw tests/fuzz/fuzz_cw.cpp engine/objects/Placement.cpp)
zarn_fuzz_target(avi avi tests/fuzz/fuzz_avi.cpp platform/src/mm/AviFile.cpp platform/src/mm/Mmio.cpp)
zarn_fuzz_target(ini ini tests/fuzz/fuzz_ini.cpp platform/src/kernel/ProfileFile.cpp platform/src/kernel/NameMatch.cpp)
zarn_fuzz_target(script script tests/fuzz/fuzz_script.cpp platform/backend/ScriptParser.cpp platform/src/user/KeyMap.cpp)
zarn_fuzz_target(popl popl tests/fuzz/fuzz_popl.cpp opponents/characters/CharacterRecord.cpp)
