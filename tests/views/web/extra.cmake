# The web views open the download address that the build was given.
target_compile_definitions(test_views_web PRIVATE KV_DOWNLOAD_URL="${KV_DOWNLOAD_URL}")
