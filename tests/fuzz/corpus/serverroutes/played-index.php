POST
/index.php

{"token":"***","device_id":"0123456789abcdef0123456789abcdef","custom_user_id":0,"event_name":"user_engagement","event_params":""}