# Fails if a file under SOURCE_DIR includes a header of a later layer, of the tools, or of a library that is not its to use.
cmake_minimum_required(VERSION 3.25)

set(may_include_engine "engine")
set(may_include_framework "${may_include_engine}|framework")
set(may_include_online "${may_include_framework}|online")
set(may_include_battle "${may_include_online}|battle|cards")
set(may_include_cards "${may_include_battle}")
set(may_include_lobby "${may_include_battle}|lobby")
set(may_include_app "${may_include_lobby}|app")

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp)
foreach(file IN LISTS files)
    string(REGEX MATCH "^[a-z]+" layer ${file})
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^#include")
    list(FILTER includes EXCLUDE REGEX "\"(${may_include_${layer}})/[a-z0-9_/]+\\.hpp\"")
    foreach(include IN LISTS includes)
        if(include MATCHES "\""
           OR (include MATCHES "<(SDL|curl/|openssl/|libsecret/|spdlog/|nlohmann/)" AND NOT layer STREQUAL "engine")
           OR (include MATCHES "<(sys/socket|netinet/|arpa/|netdb)" AND NOT file MATCHES "^online/socket/"))
            message(SEND_ERROR "src/${file} may not have ${include}")
        endif()
    endforeach()
endforeach()
