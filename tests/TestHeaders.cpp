// An empty file: its target builds the precompiled header that every test
// program shares (see CMakeLists.txt).
