# The core library: everything without Qt. Each folder's top-level sources
# belong to it; Qt-facing code lives in a `qt/` subfolder and is built elsewhere.
set(ORV_CORE_DIRS core models files display devices dialogs devtools platform app)
set(ORV_CORE_SOURCES)
foreach(dir ${ORV_CORE_DIRS})
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND ORV_CORE_SOURCES ${_sources})
endforeach()

add_library(orvcore STATIC ${ORV_CORE_SOURCES})
target_include_directories(orvcore PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(orvcore PUBLIC PNG::PNG Threads::Threads)
