# The sources of a folder, with those of its windows/ or linux/ subfolder.
function(folder_sources out folder)
    string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/${system}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<folder> <what it stands on>...): one folder of src/ as a library.
function(add_layer name)
    folder_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_gauge_module(<name> <layer>): the library that a host loads, made of the layer that defines
# DLLStart and DLLStop and all below it. The global property GAUGE_MODULES lists them all.
function(add_gauge_module name layer)
    set_property(GLOBAL APPEND PROPERTY GAUGE_MODULES ${name})
    add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/src/host/exports.def)
    set_target_properties(${name} PROPERTIES PREFIX "" LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>)
    if(WIN32)
        target_link_options(${name} PRIVATE -s -Wl,--enable-stdcall-fixup)
    else()
        target_link_options(${name} PRIVATE -Wl,--undefined=Linkage -Wl,--no-undefined)
    endif()
endfunction()
