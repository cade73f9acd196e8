# The libFuzzer program, which scripts/fuzz builds in the sanitize preset. Only the code that reads input from outside
# needs clang's coverage counters: its objects are linked ahead of the game's libraries, and so replace their twins.
find_program(CLANG clang++)
if(NOT CLANG)
    return()
endif()
execute_process(COMMAND ${CLANG} -print-file-name=libclang_rt.fuzzer-${CMAKE_SYSTEM_PROCESSOR}.a
    OUTPUT_VARIABLE libFuzzer OUTPUT_STRIP_TRAILING_WHITESPACE)

foreach(source
        engine/assets/Json engine/assets/Xml engine/platform/Text engine/platform/Download engine/scene/World
        game/core/GameR game/ui/menu/dialogs/Purchase game/services/kit/GameImp game/services/promotion/AdsWL
        game/services/promotion/FileManager game/services/promotion/GameWLManager game/services/promotion/KwAds)
    cmake_path(GET source FILENAME name)
    add_custom_command(OUTPUT ${name}.fuzz.o
        COMMAND ${CLANG} -std=c++20 -O1 -g1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function,vptr
            -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -I${PROJECT_SOURCE_DIR}/src
            -MD -MF ${name}.fuzz.d -c ${PROJECT_SOURCE_DIR}/src/${source}.cpp -o ${name}.fuzz.o
        DEPFILE ${name}.fuzz.d)
    list(APPEND countingObjects ${name}.fuzz.o)
endforeach()

add_executable(krenfall-fuzz EXCLUDE_FROM_ALL fuzz/main.cpp fuzz/Targets.cpp ${countingObjects})
target_include_directories(krenfall-fuzz PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(krenfall-fuzz PRIVATE playtest ${libFuzzer})
