# The modules' bitmaps are drawn at build time, by the generators in resources/.
set(BITMAP_RESOURCE_FOLDER ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${BITMAP_RESOURCE_FOLDER})

if(WIN32)
    enable_language(RC)
endif()

# add_generator(<name> <source>...): a program that runs on the machine that builds, whatever the
# build is for. Sets `generator` to its command.
function(add_generator name)
    set(includes ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
    if(CMAKE_CROSSCOMPILING)
        find_program(NATIVE_CXX NAMES c++ g++ REQUIRED)
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*.h)
        list(TRANSFORM includes PREPEND -I)
        set(program ${BITMAP_RESOURCE_FOLDER}/${name})
        add_custom_command(OUTPUT ${program} DEPENDS ${ARGN} ${headers}
            COMMAND ${NATIVE_CXX} -std=c++20 -O2 -ffp-contract=off ${includes} ${ARGN} -o ${program})
        set(generator ${program} PARENT_SCOPE)
    else()
        add_executable(${name} ${ARGN})
        target_include_directories(${name} PRIVATE ${includes})
        target_compile_options(${name} PRIVATE -O2)
        set(generator ${name} PARENT_SCOPE)
    endif()
endfunction()

# add_bitmap_resources(<layer> <name> [<further source>...]): runs resources/<name>.cpp. On Windows
# its bitmaps become resources of whatever links the layer; on Linux they stay files.
function(add_bitmap_resources layer name)
    set(sources ${name}.cpp bmp_writer.cpp ${ARGN})
    list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/resources/)
    add_generator(draw_${name} ${sources})

    set(script ${BITMAP_RESOURCE_FOLDER}/${name}.rc)
    add_custom_command(OUTPUT ${script} DEPENDS ${generator} COMMAND ${generator} ${script})
    if(WIN32)
        # Nothing refers to a resource, so the linker would leave one in a library behind.
        add_library(${name}_resources OBJECT ${script})
        target_sources(${layer} INTERFACE $<TARGET_OBJECTS:${name}_resources>)
    else()
        add_custom_target(${name}_resources DEPENDS ${script})
    endif()
    add_dependencies(${layer} ${name}_resources)
endfunction()
