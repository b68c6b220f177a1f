# What `cmake --install` puts where, by the freedesktop and GNU conventions. An installed program finds
# its data directory relative to its executable (src/core), so any prefix works.
install(TARGETS quillmark quillmark-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The shipped catalogues: whatever *.txt the source tree's data/catalogues holds.
file(GLOB QUILLMARK_SHIPPED_CATALOGUES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/catalogues/*.txt)
if(QUILLMARK_SHIPPED_CATALOGUES)
  install(FILES ${QUILLMARK_SHIPPED_CATALOGUES} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmark/catalogues)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(UNIX AND NOT APPLE)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quillmark.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QUILLMARK_ICON_DIR}/quillmark.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size IN LISTS QUILLMARK_ICON_SIZES)
    install(FILES ${QUILLMARK_ICON_DIR}/quillmark-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quillmark.png)
  endforeach()
endif()
