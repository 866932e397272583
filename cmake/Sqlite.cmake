# The target `sqlite`: the system's library on Linux, and on Windows the amalgamation that
# tools/fetch-sqlite makes, linked into the module.
if(WIN32)
    set(SQLITE_DIR ${PROJECT_SOURCE_DIR}/build/tools/sqlite CACHE PATH "Holds sqlite3.c and .h")
    add_library(sqlite STATIC ${SQLITE_DIR}/sqlite3.c)
    target_include_directories(sqlite SYSTEM PUBLIC ${SQLITE_DIR})
    target_compile_definitions(sqlite PRIVATE
        SQLITE_ENABLE_RTREE SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0)
else()
    find_package(SQLite3 REQUIRED)
    add_library(sqlite ALIAS SQLite::SQLite3)
endif()
