# Assembles the static site: the page, its modules bundled into main.js with the WebAssembly
# screen's loader, the WebAssembly, the icon in the sizes the manifest names, the flags of the
# feedback form's countries (only those the site can show), a config.json to fill in, and the
# service worker with its cache named for this build.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/flags ${STAGE}/flags)
foreach(name IN LISTS PAGE_FILES)
  if(name MATCHES "\\.js$" AND NOT name STREQUAL "sw.js")
    file(COPY ${PAGE_DIR}/${name} DESTINATION ${STAGE})
  elseif(NOT name STREQUAL "sw.js")
    file(COPY ${PAGE_DIR}/${name} DESTINATION ${SITE})
  endif()
endforeach()
file(COPY ${WASM_DIR}/keltoticks.js DESTINATION ${STAGE})
file(COPY ${WASM_DIR}/keltoticks.wasm DESTINATION ${SITE})
file(COPY_FILE ${ICON} ${SITE}/icon.svg)
foreach(size 192 512)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${SITE}/icon-${size}.png ${ICON}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The country list's codes, lower-cased, that have a flag in the flag package.
file(STRINGS ${COUNTRIES} rows REGEX "^ *\\{\"[^\"]*\", \"[A-Z][A-Z]\", ")
set(codes "")
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^ *\\{\"[^\"]*\", \"([A-Z][A-Z])\".*" "\\1" code "${row}")
  string(TOLOWER ${code} code)
  if(EXISTS ${FLAGS}/${code}.png)
    file(COPY_FILE ${FLAGS}/${code}.png ${SITE}/flags/${code}.png)
    list(APPEND codes ${code})
  endif()
endforeach()
list(REMOVE_DUPLICATES codes)
list(JOIN codes "', '" quoted)
file(CONFIGURE OUTPUT ${STAGE}/flags/codes.js
  CONTENT "// The countries whose flags the site holds.\nexport default ['${quoted}'];\n")
# The deployer's settings, to fill in.
file(WRITE ${SITE}/config.json
"{
  \"feedback\": {
    \"ReceivingEmailAdress\": \"\",
    \"MailSubject\": \"\"
  },
  \"links\": {
    \"YoutubeGuide\": \"\",
    \"DiscordInvite\": \"\",
    \"TwitchInvite\": \"\"
  }
}
")

execute_process(COMMAND ${ESBUILD} ${STAGE}/main.js --bundle --format=esm --minify
    --target=es2020 --log-level=warning --outfile=${SITE}/main.js
  COMMAND_ERROR_IS_FATAL ANY)

# The first screen's markup, made by the page's renderer on the WebAssembly screen under node
# with the settings as they are deployed, goes into the page with the script that paints it.
file(COPY ${PAGE_DIR}/../write_first_screen.mjs DESTINATION ${STAGE})
# The page's modules are ES modules; a node that does not detect them by their syntax reads a
# .js file as CommonJS unless its folder says otherwise.
file(WRITE ${STAGE}/package.json "{ \"type\": \"module\" }\n")
execute_process(COMMAND ${NODE} ${STAGE}/write_first_screen.mjs ${STAGE} ${SITE}/keltoticks.wasm
    ${SITE}/config.json
    ${STAGE}/first_screen_markup.js
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${ESBUILD} ${STAGE}/first_screen.js --bundle --format=iife --minify
    --target=es2020 --log-level=warning --outfile=${STAGE}/first_screen.min.js
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${STAGE}/first_screen.min.js first_screen)
file(READ ${SITE}/index.html page)
string(REPLACE "<script>/* first screen */</script>" "<script>${first_screen}</script>" page "${page}")
file(WRITE ${SITE}/index.html "${page}")

# The service worker caches every file of the site but itself.
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
list(SORT site_files)
set(digest_input "")
foreach(name IN LISTS site_files)
  file(SHA256 ${SITE}/${name} file_digest)
  string(APPEND digest_input "${name} ${file_digest}\n")
endforeach()
string(SHA256 digest "${digest_input}")
string(SUBSTRING ${digest} 0 12 digest)
set(KT_CACHE_VERSION "${VERSION}-${digest}")
# Written between the quotes of the template's list: ./', './a.js', './b.js
list(TRANSFORM site_files PREPEND "./")
list(JOIN site_files "', '" KT_CACHE_FILES)
set(KT_CACHE_FILES "./', '${KT_CACHE_FILES}")
configure_file(${PAGE_DIR}/sw.js ${SITE}/sw.js @ONLY)
