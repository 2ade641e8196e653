<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>velmora::AboutWindow</name>
    <message>
        <source>Velmora Software has been calculated according to the Eight Mansions School of Feng Shui and helps one attain prosperity and everlasting success. It makes us realize the auspicious directions and areas where we should work to attain everlasting happiness. The personal colors enhance our performance and make us feel positive about ourselves in work, love, health and success.</source>
        <translation>Velmora 软件依据八宅派风水原理编制，助您财运亨通、成功长久。它让我们认识到吉利的方位，明白该在哪些方面努力，以求长久的幸福。个人色彩能提升我们的表现，让我们在工作、爱情、健康和事业上对自己更有信心。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>%1 is the address of the home page</extracomment>
        <translation>点击此处访问 %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机：开创您自己的网络事业，在线赚钱。为您的网站打造本软件的专属品牌版。</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>点击此处了解详情</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>velmora::CheckedFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
</context>
<context>
    <name>velmora::Colour</name>
    <message>
        <source>Off White</source>
        <translation>米白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>velmora::ColourLine</name>
    <message>
        <source>Colors To Wear: %1</source>
        <extracomment>%1 is the list of colours</extracomment>
        <translation>宜穿颜色：%1</translation>
    </message>
    <message>
        <source>Colors To Avoid: %1</source>
        <extracomment>%1 is the list of colours</extracomment>
        <translation>忌穿颜色：%1</translation>
    </message>
</context>
<context>
    <name>velmora::ColourList</name>
    <message>
        <source>Blue; Black; Purple; Metallic; White; Gold; Silver; Grey</source>
        <translation>蓝色、黑色、紫色、金属色、白色、金色、银色、灰色</translation>
    </message>
    <message>
        <source>Yellow; Beige; Earth Tones; Green; Brown</source>
        <translation>黄色、米色、大地色、绿色、棕色</translation>
    </message>
    <message>
        <source>Metallic; White; Gold; Silver; Grey; Beige; Yellow; Earth Tones</source>
        <translation>金属色、白色、金色、银色、灰色、米色、黄色、大地色</translation>
    </message>
    <message>
        <source>Reds; Coral; Orange; Pinks; Blue; Black; Purple</source>
        <translation>红色系、珊瑚色、橙色、粉色系、蓝色、黑色、紫色</translation>
    </message>
    <message>
        <source>Red; Maroon; Orange; Pink; Coral; Green; Brown</source>
        <translation>红色、酒红色、橙色、粉色、珊瑚色、绿色、棕色</translation>
    </message>
    <message>
        <source>Blue; Black; Purple; Yellow; Beige; Earth Tones</source>
        <translation>蓝色、黑色、紫色、黄色、米色、大地色</translation>
    </message>
    <message>
        <source>Green; Brown; Blue; Black; Purple</source>
        <translation>绿色、棕色、蓝色、黑色、紫色</translation>
    </message>
    <message>
        <source>Metallic; White; Gold; Silver; Grey; Red; Maroon; Coral; Orange; Pink</source>
        <translation>金属色、白色、金色、银色、灰色、红色、酒红色、珊瑚色、橙色、粉色</translation>
    </message>
    <message>
        <source>Beige; Yellow; Earth Tones; Red; Maroon; Coral; Pink; Orange</source>
        <translation>米色、黄色、大地色、红色、酒红色、珊瑚色、粉色、橙色</translation>
    </message>
    <message>
        <source>Green; Brown; Metallic; Silver; Gold; Grey; White</source>
        <translation>绿色、棕色、金属色、银色、金色、灰色、白色</translation>
    </message>
    <message>
        <source>Beige; Yellow; Earth Tones Red; Maroon; Coral; Pink; Orange</source>
        <translation>米色、黄色、大地色、红色、酒红色、珊瑚色、粉色、橙色</translation>
    </message>
    <message>
        <source>Green; Brown; Metallic; Gold; Silver; Grey; White</source>
        <translation>绿色、棕色、金属色、金色、银色、灰色、白色</translation>
    </message>
    <message>
        <source>Metallic; White; Gold; Silver; Grey Beige; Yellow</source>
        <translation>金属色、白色、金色、银色、灰色、米色、黄色</translation>
    </message>
    <message>
        <source>Red; Orange; Coral; Maroon; Pink Blue; Black; Purple</source>
        <translation>红色、橙色、珊瑚色、酒红色、粉色、蓝色、黑色、紫色</translation>
    </message>
    <message>
        <source>Green; Brown Blue; Black; Purple</source>
        <translation>绿色、棕色、蓝色、黑色、紫色</translation>
    </message>
    <message>
        <source>Metallic; White; Gold; Silver; Grey; Red; Orange; Maroon; Pink; Coral</source>
        <translation>金属色、白色、金色、银色、灰色、红色、橙色、酒红色、粉色、珊瑚色</translation>
    </message>
</context>
<context>
    <name>velmora::CommandLine</name>
    <message>
        <source>Shows these options.</source>
        <translation>显示这些选项。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of the argument in the list of arguments of --help</extracomment>
        <translation>文件</translation>
    </message>
    <message>
        <source>A reading file (.kua) to open, as Open Previously Saved Reading does.</source>
        <translation>要打开的测算文件（.kua），与“打开已保存的测算”的作用相同。</translation>
    </message>
    <message>
        <source>[file]</source>
        <extracomment>The argument in the usage line of --help: optional, hence the brackets</extracomment>
        <translation>[文件]</translation>
    </message>
    <message>
        <source>Only one reading file can be opened, not %1.</source>
        <translation>一次只能打开一个测算文件，而不是 %1 个。</translation>
    </message>
    <message>
        <source>%1: %2 See %1 --help.</source>
        <extracomment>%1 is the program&apos;s name as it was called, %2 what is wrong with the command line</extracomment>
        <translation>%1: %2请参阅 %1 --help。</translation>
    </message>
</context>
<context>
    <name>velmora::DetailsWindow</name>
    <message>
        <source>Your Success (Sheng Chi) Direction</source>
        <translation>您的生气（成功）方位</translation>
    </message>
    <message>
        <source>Your Health (Tien Yi) Direction</source>
        <translation>您的天医（健康）方位</translation>
    </message>
    <message>
        <source>Your Romance (Nien Yin) Direction</source>
        <translation>您的延年（感情）方位</translation>
    </message>
    <message>
        <source>Your Personal Development (Fu Wei) Direction</source>
        <translation>您的伏位（个人发展）方位</translation>
    </message>
    <message>
        <source>Your Mishaps (Ho Hai) Direction</source>
        <translation>您的祸害（意外）方位</translation>
    </message>
    <message>
        <source>Your Five Ghosts or Illness (Wu Gwei) Direction</source>
        <translation>您的五鬼（疾病）方位</translation>
    </message>
    <message>
        <source>Your Six Killings or Obstacle (Liu Sha) Direction</source>
        <translation>您的六煞（阻碍）方位</translation>
    </message>
    <message>
        <source>Your Worst or Total Loss (Chueh Ming) Direction</source>
        <translation>您的绝命（大凶）方位</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Relationships</source>
        <translation>人缘</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人发展</translation>
    </message>
    <message>
        <source>Sheng Chi :- Success Direction</source>
        <translation>生气：成功方位</translation>
    </message>
    <message>
        <source>Tien Yi :- Health Direction</source>
        <translation>天医：健康方位</translation>
    </message>
    <message>
        <source>Nien Yin - Relationships Direction</source>
        <translation>延年：人缘方位</translation>
    </message>
    <message>
        <source>Fu Wei :- Personal Development</source>
        <translation>伏位：个人发展</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐助(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
    <message>
        <source>Feng Shui Elements</source>
        <translation>风水五行</translation>
    </message>
    <message>
        <source>Feng Shui Directions</source>
        <translation>风水方位</translation>
    </message>
    <message>
        <source>Feng Shui Personal Colors</source>
        <translation>风水个人色彩</translation>
    </message>
    <message>
        <source> Feng Shui Kua Number </source>
        <translation> 风水命卦 </translation>
    </message>
    <message>
        <source>Kua or Gua Number calculated according to the Eight Mansions School of Feng Shui helps one attain prosperity and everlasting success. It is calculated on basis of your birth and gender details.</source>
        <translation>命卦（又称卦数）依据八宅派风水推算，助您财运亨通、成功长久。命卦根据您的出生日期和性别计算得出。</translation>
    </message>
    <message>
        <source>Your Kua Number is: </source>
        <translation>您的命卦数</translation>
    </message>
    <message>
        <source>Your Color Is:</source>
        <translation>您的颜色</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>颜色：%1</translation>
    </message>
    <message>
        <source>Your Trigram is: </source>
        <translation>您的卦象</translation>
    </message>
    <message>
        <source>Trigram %1</source>
        <translation>卦象：%1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Your Element is: </source>
        <translation>您的五行</translation>
    </message>
    <message>
        <source>Element %1</source>
        <translation>五行：%1</translation>
    </message>
    <message>
        <source>Your are a</source>
        <translation>您是</translation>
    </message>
    <message>
        <source>Group Person</source>
        <translation>之人</translation>
    </message>
    <message>
        <source>The first four Auspicious Directions are good for prosperity and should be used while you work, sit or sleep. The last four Inauspicious Directions should be avoided while you work, sit or sleep as it may create problems in your life and may be used as storerooms, and bathrooms.</source>
        <translation>前四个吉方利于兴旺发达，工作、坐卧时宜多加利用。后四个凶方可能给生活带来麻烦，工作、坐卧时应当避开，可用作储物间和卫生间。</translation>
    </message>
    <message>
        <source> Feng Shui Directions</source>
        <translation> 风水方位</translation>
    </message>
    <message>
        <source>Good Direction Map</source>
        <translation>吉方图</translation>
    </message>
    <message>
        <source>Personal colors can have a positive effect on your performance and energy. Use the different colors for Success, Health, Relationships and Personal Developments to see the desired effects and avoid the unlucky colors to prevent bad luck.</source>
        <translation>个人色彩能提升您的表现与精力。在成功、健康、人缘和个人发展方面选用相应的颜色，便可收到预期效果；避开不吉利的颜色，则可防止厄运。</translation>
    </message>
</context>
<context>
    <name>velmora::Direction</name>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>North East</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South East</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>South West</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>North West</source>
        <translation>西北</translation>
    </message>
</context>
<context>
    <name>velmora::DirectionMap</name>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>东南</translation>
    </message>
</context>
<context>
    <name>velmora::Element</name>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
</context>
<context>
    <name>velmora::ElementPortrait</name>
    <message>
        <source>You will flow like water. You have a flexible and adjusting nature. You may seem stable but in reality you are restless. You will make a good leader, as you are confident and clear about your decisions. You have a magnetic personality.</source>
        <translation>您如流水般灵动，天性随和，善于变通。外表看似沉稳，内心却从不安分。您自信果断，做决定清楚明确，能成为出色的领导者。您天生富有魅力，总能吸引身边的人。</translation>
    </message>
    <message>
        <source>Element Water is compatible with elements Tree and Metal.</source>
        <translation>水与木、金相生，彼此相宜。</translation>
    </message>
    <message>
        <source>Element Water is not compatible with elements Fire and Soil</source>
        <translation>水与火、土相克，彼此不宜。</translation>
    </message>
    <message>
        <source>You are grounded and have strong roots that spread throughout the soil. You are very loyal and dependable. At the same time you can be stubborn and stick to your decisions. You can be the best friend or the worst enemy.</source>
        <translation>您脚踏实地，根基稳固，如根系深扎大地、四处延展。您忠诚可靠，值得信赖；但有时也固执己见，认定的事绝不轻易改变。您可以是最好的朋友，也可能是最可怕的敌人。</translation>
    </message>
    <message>
        <source>Element Earth is compatible with elements Fire and Metal.</source>
        <translation>土与火、金相生，彼此相宜。</translation>
    </message>
    <message>
        <source>Element Earth is not compatible with elements Wood and Water.</source>
        <translation>土与木、水相克，彼此不宜。</translation>
    </message>
    <message>
        <source>You are a deep thinker and believe in discovering things for yourself. You are disciplined and methodical by nature. You believe more in quality than quantity.</source>
        <translation>您思虑深远，凡事喜欢亲自探究。您天性自律，做事有条不紊，重质而不重量。</translation>
    </message>
    <message>
        <source>Element Metal is compatible with elements Water and Soil.</source>
        <translation>金与水、土相生，彼此相宜。</translation>
    </message>
    <message>
        <source>Element Metal is not compatible with elements Fire and Wood.    </source>
        <translation>金与火、木相克，彼此不宜。</translation>
    </message>
    <message>
        <source>You are committed to your work and always fulfill your commitments. You are always young at heart and aim to reach the top and spread out.</source>
        <translation>您敬业尽责，言出必行。您永葆童心，志存高远，如树木般向上生长、开枝散叶。</translation>
    </message>
    <message>
        <source>Element Wood is compatible with elements Water and Fire.</source>
        <translation>木与水、火相生，彼此相宜。</translation>
    </message>
    <message>
        <source>Element Wood is not compatible with elements Metal and Soil.</source>
        <translation>木与金、土相克，彼此不宜。</translation>
    </message>
    <message>
        <source>You have a lot of passion and fire burning inside you. You have an attractive personality and are always enthusiastic about doing things. You need to be surrounded by people and hate loneliness.</source>
        <translation>您内心燃烧着熊熊热情，个性富有魅力，做任何事都劲头十足。您喜欢热闹，身边离不开人，最怕孤单。</translation>
    </message>
    <message>
        <source>Element Fire is compatible with elements Wood and Soil.</source>
        <translation>火与木、土相生，彼此相宜。</translation>
    </message>
    <message>
        <source>Element Fire is not compatible with elements Water and Metal.</source>
        <translation>火与水、金相克，彼此不宜。</translation>
    </message>
</context>
<context>
    <name>velmora::ExitScreen</name>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Download Orvessa</source>
        <translation>下载 Orvessa</translation>
    </message>
    <message>
        <source>Orvessa is our family of small desktop programs for everyday life: Feng Shui, astrology, numerology, calendars and more. Each one is quick to learn, light on your computer and free to download.

If Velmora was useful to you, you will feel at home in the others too. Have a look at the whole family and pick the ones you like.</source>
        <translation>Orvessa 是我们为日常生活打造的一系列小巧桌面程序，涵盖风水、占星、数字命理、日历等。每一款都简单易学，占用资源少，而且可以免费下载。

如果 Velmora 对您有帮助，其他程序您也一定会用得顺手。欢迎看看整个系列，挑选您喜欢的程序。</translation>
    </message>
    <message>
        <source>Click Here To Visit Orvessa</source>
        <translation>点击此处访问 Orvessa</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推荐给朋友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推荐给朋友(&amp;N)</translation>
    </message>
</context>
<context>
    <name>velmora::FileChoice</name>
    <message>
        <source>the file %1 is read-only.</source>
        <translation>文件 %1 是只读的。</translation>
    </message>
    <message>
        <source>the folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>the name %1 is taken by something that is not a file.</source>
        <translation>名称 %1 已被一个不是文件的对象占用。</translation>
    </message>
    <message>
        <source>you may not save in the folder %1.</source>
        <translation>您无权在文件夹 %1 中保存。</translation>
    </message>
</context>
<context>
    <name>velmora::FriendReferral</name>
    <message>
        <source>Your Name</source>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>您的电子邮箱</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>朋友的姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>朋友的电子邮箱</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>您的留言</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>电子邮箱地址不能包含空格</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>请输入两个不同的电子邮箱地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>请输入有效的电子邮箱地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>请输入您的留言</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>请输入朋友的姓名</translation>
    </message>
</context>
<context>
    <name>velmora::Group</name>
    <message>
        <source>East</source>
        <translation>东四命</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西四命</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>打开已保存的测算(&amp;O)</translation>
    </message>
    <message>
        <source>Your Details Please</source>
        <translation>请填写您的资料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>出生日</translation>
    </message>
    <message>
        <source>Birth month</source>
        <translation>出生月份</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>出生年份</translation>
    </message>
    <message>
        <source>Sex</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>&amp;Proceed</source>
        <translation>开始测算(&amp;P)</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Specify Your Sex</source>
        <translation>请选择您的性别</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>请输入正确的日期或月份！</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>请输入正确的日期或月份！</translation>
    </message>
</context>
<context>
    <name>velmora::Month</name>
    <message>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>velmora::NameLine</name>
    <message>
        <source>Mr. %1</source>
        <extracomment>The name line of a man; %1 is his name</extracomment>
        <translation>%1先生</translation>
    </message>
    <message>
        <source>Ms. %1</source>
        <extracomment>The name line of a woman; %1 is her name</extracomment>
        <translation>%1女士</translation>
    </message>
</context>
<context>
    <name>velmora::Program</name>
    <message>
        <source>Application is already running</source>
        <translation>程序已在运行。</translation>
    </message>
</context>
<context>
    <name>velmora::ProgramIcon</name>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
</context>
<context>
    <name>velmora::ReadingFile</name>
    <message>
        <source>the disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>the file would be larger than this disk allows.</source>
        <translation>文件大小将超出该磁盘允许的上限。</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>磁盘是只读的。</translation>
    </message>
    <message>
        <source>you may not write to this folder.</source>
        <translation>您无权写入此文件夹。</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>the disk could not be written to.</source>
        <translation>无法写入磁盘。</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>无法写入该文件。</translation>
    </message>
    <message>
        <source>Save Your Feng Shui Kua Number Details</source>
        <translation>保存您的风水命卦资料</translation>
    </message>
    <message>
        <source>Rich Text Format (*.kua)</source>
        <translation>富文本格式 (*.kua)</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>选择源文件</translation>
    </message>
    <message>
        <source>Feng Shui Kua Number (*.kua)</source>
        <translation>风水命卦文件 (*.kua)</translation>
    </message>
    <message>
        <source>Your reading was not saved: %1</source>
        <translation>您的测算未能保存：%1</translation>
    </message>
    <message>
        <source>Please Check The File.</source>
        <translation>请检查该文件。</translation>
    </message>
</context>
<context>
    <name>velmora::ReportDocument</name>
    <message>
        <source>Report Generated By %1</source>
        <extracomment>%1 is the address of the home page. It must stay a link: put a blank or a punctuation mark before it.</extracomment>
        <translation>本报告由 %1 生成</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Date of Birth: </source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Kua Number: </source>
        <translation>命卦数：</translation>
    </message>
    <message>
        <source>Group: </source>
        <translation>命组：</translation>
    </message>
    <message>
        <source>Element: </source>
        <translation>五行：</translation>
    </message>
    <message>
        <source>Trigram: </source>
        <translation>卦象：</translation>
    </message>
    <message>
        <source>Colour: </source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Sheng Chi :- Success Direction: </source>
        <translation>生气（成功方位）：</translation>
    </message>
    <message>
        <source>Tien Yi :- Health Direction: </source>
        <translation>天医（健康方位）：</translation>
    </message>
    <message>
        <source>Nien Yin - Relationships Direction: </source>
        <translation>延年（人缘方位）：</translation>
    </message>
    <message>
        <source>Fu Wei :- Personal Development: </source>
        <translation>伏位（个人发展方位）：</translation>
    </message>
    <message>
        <source>Ho Hai :- Mishaps: </source>
        <translation>祸害（意外）：</translation>
    </message>
    <message>
        <source>Wu Gwei :- Five Ghosts: </source>
        <translation>五鬼（疾病）：</translation>
    </message>
    <message>
        <source>Liu Sha :- Six Killings: </source>
        <translation>六煞（阻碍）：</translation>
    </message>
    <message>
        <source>Chueh Ming :- Total Loss: </source>
        <translation>绝命（大凶）：</translation>
    </message>
</context>
<context>
    <name>velmora::ReportWindow</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
</context>
<context>
    <name>velmora::SupportMessages</name>
    <message>
        <source>Thank you for using Velmora. Please support us by visiting our Feng Shui forum regularly and joining in the discussions there.</source>
        <translation>感谢您使用 Velmora。欢迎常来我们的风水论坛参与讨论，这就是对我们最好的支持。</translation>
    </message>
    <message>
        <source>Enjoyed Velmora? Help us keep it going: drop in at our forum often, ask your questions and share what you have learned with other members.</source>
        <translation>喜欢 Velmora 吗？请帮助我们把它继续办好：常来论坛逛逛，提出您的问题，与其他会员分享您的心得。</translation>
    </message>
    <message>
        <source>Our forum lives on its members. Please visit it regularly and take part: every question, answer and story you post supports our work.</source>
        <translation>论坛因会员而充满生机。请常来参与：您发布的每一个问题、每一条解答、每一段经历，都是对我们工作的支持。</translation>
    </message>
    <message>
        <source>Support Velmora by becoming an active member of our Feng Shui forum: come back often, start a topic and reply to others.</source>
        <translation>成为我们风水论坛的活跃会员，就是对 Velmora 的支持：常回来看看，发起话题，回复他人。</translation>
    </message>
</context>
<context>
    <name>velmora::Trigram</name>
    <message>
        <source>Kan</source>
        <translation>坎</translation>
    </message>
    <message>
        <source>Kun</source>
        <translation>坤</translation>
    </message>
    <message>
        <source>Chen</source>
        <translation>震</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>巽</translation>
    </message>
    <message>
        <source>Chien</source>
        <translation>乾</translation>
    </message>
    <message>
        <source>Tui</source>
        <translation>兑</translation>
    </message>
    <message>
        <source>Ken</source>
        <translation>艮</translation>
    </message>
    <message>
        <source>Li</source>
        <translation>离</translation>
    </message>
</context>
<context>
    <name>velmora::UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available</source>
        <translation>本软件可能有新版本可用。</translation>
    </message>
    <message>
        <source>Do you want to check for an update?</source>
        <translation>是否立即检查更新？</translation>
    </message>
</context>
<context>
    <name>velmora::Wording</name>
    <message>
        <source>The busiest Feng Shui forum on the Web</source>
        <translation>网上人气最旺的风水论坛</translation>
    </message>
    <message>
        <source>Click Here To Visit %1 Now</source>
        <extracomment>%1 is the host name of the main web site, www.velmora.example</extracomment>
        <translation>点击此处立即访问 %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>The forum&apos;s tagline (%1) and the invitation to visit the main site (%2) on one line</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>为您的网站联名定制本软件，提升访客忠诚度与网站流量。在此展示您网站的名称和链接，详见“帮助”。点击此处了解联名定制详情。</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>居家创业良机：开创您自己的网络事业，在线赚钱。为您的网站打造本软件的专属品牌版。点击此处了解详情。</translation>
    </message>
    <message>
        <source>Feng Shui Kua number calculator</source>
        <translation>风水命卦计算器</translation>
    </message>
</context>
</TS>
