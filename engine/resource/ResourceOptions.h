// Where a program looks for its packs and loose resource files. The main program's way is in
// force until a program sets its own at start-up.
#pragma once

struct ResourceOptions {
    // Folders searched for packs, in order; named libraries use the same folders.
    const char* searchFolders[4];
    int folderCount;
    // Packs that a library without a name opens in each search folder.
    const char* folderPattern;
    // Packs that it opens in the CD's root folder.
    const char* cdPattern;
    // Loose files ("resource\100.BMP") are tried before the packs (the client).
    bool looseFiles;
    const char* looseFolders[2];
    int looseFolderCount;
    // "OutputResources": every loose file loaded is copied into "prfout".
    bool outputResources;
    // "ListResources": every loaded resource is listed to DebugTrace.
    bool listResources;
    // Runs at the start of every ResourceLibrary::Get (the client keeps its music streaming).
    void (*beforeGet)();
};

const ResourceOptions& ZarnResourceOptions();
const ResourceOptions& VelkinResourceOptions();

void SetResourceOptions(const ResourceOptions& options);
const ResourceOptions& CurrentResourceOptions();
