# What the Windows build needs beyond a compiler.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)

# The programs and libraries share one C++ runtime, which lies beside them.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(COPY ${path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
endforeach()

find_program(WIDL NAMES widl-stable widl REQUIRED)
find_path(WINE_TYPE_LIBRARIES stdole2.tlb REQUIRED NO_CMAKE_FIND_ROOT_PATH
          PATHS /usr/lib/x86_64-linux-gnu/wine /usr/lib64/wine /usr/lib/wine PATH_SUFFIXES x86_64-windows)

# Compiles IDL to the type library TLB and to a C++ header. The target `name` offers that header, and the ids that the
# source file IDS defines from it. IMPORTS names another such target whose interfaces the IDL uses.
function(add_type_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "IDL;IDS;TLB;IMPORTS" "")
    cmake_path(ABSOLUTE_PATH arg_IDL)
    cmake_path(GET arg_IDL STEM stem)
    set(header ${CMAKE_CURRENT_BINARY_DIR}/${name}/${stem}.h)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${name})

    set(options --win64 -L${WINE_TYPE_LIBRARIES})
    set(inputs ${arg_IDL})
    if(arg_IMPORTS)
        get_target_property(imported_idl ${arg_IMPORTS} IDL)
        get_target_property(imported_tlb ${arg_IMPORTS} TLB)
        cmake_path(GET imported_idl PARENT_PATH idl_folder)
        cmake_path(GET imported_tlb PARENT_PATH tlb_folder)
        list(APPEND options -I${idl_folder} -L${tlb_folder})
        list(APPEND inputs ${imported_idl} ${imported_tlb})
    endif()

    add_custom_command(OUTPUT ${header} ${arg_TLB} DEPENDS ${inputs} VERBATIM
                       COMMAND ${WIDL} ${options} -h -o ${header} ${arg_IDL}
                       COMMAND ${WIDL} ${options} -t -o ${arg_TLB} ${arg_IDL})

    add_library(${name} STATIC ${arg_IDS} ${header})
    set_target_properties(${name} PROPERTIES IDL ${arg_IDL} TLB ${arg_TLB})
    target_include_directories(${name} SYSTEM PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/${name})
    target_link_libraries(${name} PUBLIC com ${arg_IMPORTS})
endfunction()
